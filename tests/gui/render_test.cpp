/*
 * Tests the picture tool from its PNG bytes and command line up to whole device pictures. The PNG
 * test unpacks the encoder's output with zlib and undoes the row filter itself, so it doesn't lean
 * on the encoder's own code. Most device tests run RenderDevice more than once with one part of
 * the request changed and compare the pictures, or just the area that shows the value in question.
 * Held readings and task flags are global and outlive a run, so some tests also check the state a
 * run leaves behind.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/rgb565.h"
#include "runtime/sim_holds.h"
#include "runtime/sim_readings.h"
#include "runtime/task_flags.h"
#include "tools/render/device_render.h"
#include "tools/render/png_writer.h"
#include "tools/render/render_options.h"
#include "tools/render/sheet.h"

namespace {

// PNG stores its numbers with the most significant byte first: 00 00 00 05 reads as 5. The caller
// must make sure that at + 3 is still inside the vector.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// Walks the chunks, checks every CRC and returns the inflated image data.
std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& png, std::uint32_t& width, std::uint32_t& height) {
  // The compressed stream may be split over several IDAT chunks at any byte, so the pieces are
  // joined first and inflated in one go.
  std::vector<std::uint8_t> idat;
  // The first 8 bytes are the signature. A chunk is a 4-byte length, a 4-byte type, the data and a
  // 4-byte CRC, so even an empty one takes 12 bytes.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
    // The CRC covers the type and the data but not the length field, hence the start at at + 4 and
    // the 4 extra bytes.
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, &png[at + 4], length + 4));
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_EQ(crc, BigEndian(png, at + 8 + length)) << type;
    if (type == "IHDR") {
      width = BigEndian(png, at + 8);
      height = BigEndian(png, at + 12);
      EXPECT_EQ(png[at + 16], 8);  // bits
      EXPECT_EQ(png[at + 17], 2);  // truecolour
    } else if (type == "IDAT") {
      idat.insert(idat.end(), &png[at + 8], &png[at + 8 + length]);
    }
    at += 12 + length;
  }
  // A row is one filter byte and three bytes per pixel, so the 5 x 3 picture gives 16 * 3 = 48
  // bytes. The size comes from IHDR, which the walk has to have met by now.
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(width * 3 + 1) * height);
  uLongf size = static_cast<uLongf>(raw.size());
  // size goes in as the room available and comes back as the bytes written. Too much image data
  // fails the call, too little shows in the comparison below.
  EXPECT_EQ(uncompress(raw.data(), &size, idat.data(), static_cast<uLong>(idat.size())), Z_OK);
  EXPECT_EQ(size, raw.size());
  return raw;
}

TEST(PngWriter, RowsSurviveTheRoundTrip) {
  RgbImage image(5, 3, 0);
  // The factors keep the three channels apart: the largest value, 4 * 0x300507 + 2 * 0x112233 =
  // 0xE25882, has no carry from one byte to the next, so swapped channels or shifted pixels would
  // show.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) image.Set(x, y, static_cast<std::uint32_t>(x * 0x300507 + y * 0x112233));
  const std::vector<std::uint8_t> png = EncodePng(image);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  std::uint32_t w = 0, h = 0;
  const std::vector<std::uint8_t> raw = Inflate(png, w, h);
  ASSERT_EQ(w, 5u);
  ASSERT_EQ(h, 3u);
  // Filter "up" on every row: add the row above back in.
  std::vector<std::uint8_t> decoded;
  for (std::uint32_t y = 0; y < h; ++y) {
    // 16 is the filter byte plus 5 * 3 colour bytes; filter type 2 is "up".
    ASSERT_EQ(raw[y * 16], 2);
    for (std::uint32_t i = 0; i < 15; ++i) {
      // The row above the first one counts as zeros. The sum wraps at 256, as the filter requires:
      // 0x90 stored over 0x90 gives 0x20.
      const std::uint8_t above = y > 0 ? decoded[(y - 1) * 15 + i] : 0;
      decoded.push_back(static_cast<std::uint8_t>(raw[y * 16 + 1 + i] + above));
    }
  }
  EXPECT_EQ(decoded, image.rgb);
}

TEST(RenderOptions, CommandLines) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
  };
  // Several refused lines differ from a valid one in a single point: 1:2:3 lacks the two-digit
  // fields of 01:02:03, 24:00:00 is one second past the day, and a scenario takes --out-dir but
  // not --zoom.
  const Case cases[] = {
      {{"r", "gallery", "--out", "g.png"}, true},
      {{"r", "voltaro", "--screen", "2", "--keys", "7,24,24", "--turns", "5", "--zoom", "3", "--out", "v.png"}, true},
      {{"r", "voltaro"}, false},           // no --out
      {{"r", "voltaro", "--out"}, false},  // no value
      {{"r", "voltaro", "--keys", "7,,24", "--out", "v.png"}, false},
      {{"r", "voltaro", "--keys", "x", "--out", "v.png"}, false},
      {{"r", "voltaro", "--zoom", "0", "--out", "v.png"}, false},
      {{"r", "voltaro", "--turns", "-1", "--out", "v.png"}, false},
      {{"r", "voltaro", "--colour", "red", "--out", "v.png"}, false},
      {{"r"}, false},
      {{"r", "clipora", "--language", "zh", "--clock", "23:59:58", "--out", "c.png"}, true},
      {{"r", "clipora", "--language", "de", "--out", "c.png"}, false},
      {{"r", "clipora", "--clock", "24:00:00", "--out", "c.png"}, false},
      {{"r", "clipora", "--clock", "1:2:3", "--out", "c.png"}, false},
      {{"r", "clipora", "--sheet", "--out", "c.png"}, true},
      {{"r", "gallery", "--sheet", "--out", "c.png"}, false},
      {{"r", "shuntex", "--hold", "sense_milliamps=max", "--hold", "all=0", "--out", "s.png"}, true},
      {{"r", "shuntex", "--hold", "sense_milliamps", "--out", "s.png"}, false},
      {{"r", "shuntex", "--hold", "=5", "--out", "s.png"}, false},
      {{"r", "shuntex", "--hold", "all=", "--out", "s.png"}, false},
      {{"r", "--scenario", "s.scenario"}, true},
      {{"r", "--scenario", "s.scenario", "--out-dir", "pictures"}, true},
      {{"r", "--scenario"}, false},
      {{"r", "--scenario", "s.scenario", "--out-dir"}, false},
      {{"r", "--scenario", "s.scenario", "--zoom", "2"}, false},
  };
  for (const Case& c : cases) {
    // A new string for each case, so a message left by an earlier refusal cannot pass for this
    // one's.
    std::string error;
    const auto options = ParseRenderOptions(static_cast<int>(c.args.size()), c.args.data(), error);
    EXPECT_EQ(options.has_value(), c.ok) << c.args.size() << " " << error;
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
    }
  }
  std::string error;
  const char* full[] = {"r",       "voltaro", "--screen", "2", "--keys", "7,24,24",
                        "--turns", "5",       "--zoom",   "3", "--out",  "v.png"};
  // The count is written by hand and has to match the array above; the first entry stands for the
  // program name and is not parsed as a device.
  const auto options = ParseRenderOptions(12, full, error);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->device, "voltaro");
  EXPECT_EQ(options->screen, 2);
  EXPECT_EQ(options->keys, (std::vector<int>{7, 24, 24}));
  EXPECT_EQ(options->turns, 5);
  EXPECT_EQ(options->zoom, 3);
  EXPECT_EQ(options->out, "v.png");
  // -1 means that no language was asked for; en gives 0 below.
  EXPECT_EQ(options->language, -1);
  EXPECT_FALSE(options->sheet);

  const char* more[] = {"r", "clipora", "--language", "en", "--clock", "01:02:03", "--sheet", "--out", "c.png"};
  const auto other = ParseRenderOptions(9, more, error);
  ASSERT_TRUE(other) << error;
  EXPECT_EQ(other->language, 0);
  // 1 * 3600 + 2 * 60 + 3.
  EXPECT_EQ(other->clock_seconds, 3723);
  EXPECT_TRUE(other->sheet);
  EXPECT_TRUE(other->clock_runs) << "the command's clock runs with the turns";

  const char* scenario[] = {"r", "--scenario", "s.scenario", "--out-dir", "pictures"};
  const auto run = ParseRenderOptions(5, scenario, error);
  ASSERT_TRUE(run) << error;
  EXPECT_EQ(run->scenario, "s.scenario");
  EXPECT_EQ(run->out_dir, "pictures");
}

// Pixels of the picture that show the given RGB565 colour.
int CountColour(const RgbImage& picture, std::uint16_t rgb565) {
  // The colour goes through the runtime's own conversion to 8 bits per channel, so an exact
  // comparison finds it; red is in bits 16 to 23.
  const SurfacePixel rgb = Rgb565ToSurface(rgb565);
  const auto r = static_cast<std::uint8_t>(rgb >> 16);
  const auto g = static_cast<std::uint8_t>(rgb >> 8);
  const auto b = static_cast<std::uint8_t>(rgb);
  int n = 0;
  for (std::size_t i = 0; i < picture.rgb.size(); i += 3)
    n += picture.rgb[i] == r && picture.rgb[i + 1] == g && picture.rgb[i + 2] == b;
  return n;
}

TEST(DeviceRender, TheLanguageIsSetAfterTheStartValues) {
  // The Clipora starts in Chinese; its Simple screen's title is English text
  // when asked for.
  DeviceRenderRequest request;
  request.device = "clipora";
  request.screen = 1;
  request.turns = 2;
  RgbImage chinese;
  RgbImage english;
  std::string error;
  ASSERT_TRUE(RenderDevice(request, chinese, error)) << error;
  // Were the language set before the start values, they would overwrite it and this picture would
  // equal the first one.
  request.language = 0;
  ASSERT_TRUE(RenderDevice(request, english, error)) << error;
  EXPECT_NE(chinese.rgb, english.rgb);
  // Asking for Chinese must give the same picture as not asking, which shows that the first run
  // really used the start value.
  request.language = 1;
  RgbImage asked_chinese;
  ASSERT_TRUE(RenderDevice(request, asked_chinese, error)) << error;
  EXPECT_EQ(chinese.rgb, asked_chinese.rgb);
}

TEST(DeviceRender, TheClockAdvancesWithTheTurns) {
  // The Clipora's Standard screen shows hours and minutes: 12:59:58 becomes
  // 13:00 after three seconds, ten turns each.
  DeviceRenderRequest request;
  request.device = "clipora";
  request.screen = 0;
  request.clock_seconds = 12 * 3600 + 59 * 60 + 58;
  request.clock_runs = true;
  request.turns = 2;
  RgbImage before;
  RgbImage after;
  RgbImage thirteen;
  std::string error;
  ASSERT_TRUE(RenderDevice(request, before, error)) << error;
  // 31 turns hold three full seconds, which takes 12:59:58 to 13:00:01. The two turns of the first
  // run leave it at 12:59.
  request.turns = 31;
  ASSERT_TRUE(RenderDevice(request, after, error)) << error;
  // The reference picture starts at 13:00:01 and runs one turn, so it shows 13:00 without having
  // crossed the hour.
  request.clock_seconds = 13 * 3600 + 1;
  request.turns = 1;
  ASSERT_TRUE(RenderDevice(request, thirteen, error)) << error;
  // Only the clock is cut out, columns 170 to 209 and rows 4 to 19, so whatever else differs
  // between a run of 31 turns and one of a single turn plays no part.
  auto clock_area = [](const RgbImage& p) {
    std::vector<std::uint8_t> area;
    for (int y = 4; y < 20; ++y)
      for (int x = 170; x < 210; ++x)
        for (int c = 0; c < 3; ++c) area.push_back(p.rgb[(static_cast<std::size_t>(y) * p.width + x) * 3 + c]);
    return area;
  };
  EXPECT_NE(clock_area(before), clock_area(after));
  EXPECT_EQ(clock_area(after), clock_area(thirteen)) << "13:00 either way";
}

// The RGB bytes of an area of a picture.
std::vector<std::uint8_t> AreaOf(const RgbImage& p, int x0, int y0, int w, int h) {
  // The bytes are collected row by row, three per pixel. The area has to lie inside the picture:
  // past the right edge the index would run on into the next row.
  std::vector<std::uint8_t> area;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      for (int c = 0; c < 3; ++c) area.push_back(p.rgb[(static_cast<std::size_t>(y) * p.width + x) * 3 + c]);
  return area;
}

TEST(DeviceRender, HeldReadingsAreShownAndLetGoAfterwards) {
  // The Shuntex's measured voltage, in its large digits.
  auto volts = [](const RgbImage& p) { return AreaOf(p, 148, 50, 156, 45); };
  DeviceRenderRequest request;
  request.device = "shuntex";
  request.turns = 3;
  RgbImage free_running;
  RgbImage held;
  RgbImage at_max;
  std::string error;
  ASSERT_TRUE(RenderDevice(request, free_running, error)) << error;
  // Hold values are text, as on the command line, because a value may also be the word min or max.
  request.holds = {{"sense_millivolts", "15000"}};
  ASSERT_TRUE(RenderDevice(request, held, error)) << error;
  EXPECT_NE(volts(held), volts(free_running));
  request.holds = {{"sense_millivolts", "max"}};
  ASSERT_TRUE(RenderDevice(request, at_max, error)) << error;
  EXPECT_EQ(volts(at_max), volts(held)) << "max is the declared 15000 mV";
  // SimReadings is shared by the whole process, so a hold that outlived its run would freeze the
  // reading for the next one.
  EXPECT_FALSE(SimIsHeld(SimReadings.sense_millivolts)) << "let go after the run";
  request.holds = {{"all", "min"}};
  RgbImage at_min;
  ASSERT_TRUE(RenderDevice(request, at_min, error)) << error;
  EXPECT_NE(volts(at_min), volts(held));
  EXPECT_FALSE(SimIsHeld(SimReadings.sense_milliamps));

  RgbImage again;
  // Each wrong hold follows a valid one. A renderer that applied holds as it read them and then
  // gave up would leave sense_milliamps held, which the last check in the loop catches.
  for (const ReadingHold& wrong : {ReadingHold{"toaster_heat", "1"}, ReadingHold{"all", "hot"}}) {
    request.holds = {{"sense_milliamps", "0"}, wrong};
    EXPECT_FALSE(RenderDevice(request, again, error)) << wrong.name;
    // The message must name the part that was wrong: the reading if it is unknown, but the value
    // "hot" if the name is "all".
    EXPECT_NE(error.find(wrong.name == "all" ? "hot" : wrong.name), std::string::npos) << error;
    EXPECT_FALSE(SimIsHeld(SimReadings.sense_milliamps)) << "nothing stays held after a refusal";
  }
}

TEST(DeviceRender, TheSheetHoldsEveryScreenAndTheMenuInBothLanguages) {
  RenderOptions options;
  options.device = "clipora";
  RgbImage sheet;
  std::string error;
  ASSERT_TRUE(RenderSheet(options, sheet, error)) << error;
  // Three screens and the menu, 240 x 320 each with labels, in two rows.
  EXPECT_EQ(sheet.width, 8 + 4 * (240 + 8));
  // This makes 8 + 2 * 348 = 704 rows: each of the two bands is a label of 20, a screen of 320 and
  // a gap of 8. Across it is 8 + 4 * 248 = 1000.
  EXPECT_EQ(sheet.height, 8 + 2 * (20 + 320 + 8));
  EXPECT_GT(CountColour(sheet, 0x4A49), 2 * 200) << "the menu's title bar in both rows";
  options.device = "toaster";
  EXPECT_FALSE(RenderSheet(options, sheet, error));
}

TEST(DeviceRender, UnknownDeviceFailsNamingTheKnownOnes) {
  DeviceRenderRequest request;
  request.device = "toaster";
  RgbImage picture;
  std::string error;
  EXPECT_FALSE(RenderDevice(request, picture, error));
  // The message has to repeat the name that was asked for as well as list devices that exist.
  EXPECT_NE(error.find("toaster"), std::string::npos);
  EXPECT_NE(error.find("voltaro"), std::string::npos);
  EXPECT_NE(error.find("solvane"), std::string::npos);
}

TEST(DeviceRender, RunsTheTaskHeadlessAndTakesItsLcd) {
  DeviceRenderRequest request;
  request.device = "shuntex";
  request.turns = 2;
  request.zoom = 2;
  RgbImage picture;
  std::string error;
  ASSERT_TRUE(RenderDevice(request, picture, error)) << error;
  // Zoom 2 doubles both sides, so the device's own display is 320 x 240.
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 480);
  int drawn = 0;
  // Pixels with red and green both at 200 are not counted. More than a quarter of the 307200
  // pixels, 76800, must differ from that.
  for (std::size_t i = 0; i < picture.rgb.size(); i += 3) drawn += picture.rgb[i] != 200 || picture.rgb[i + 1] != 200;
  EXPECT_GT(drawn, 640 * 480 / 4);
}

// The window draws its home page's pictures this way: whether a task of its
// own has run (which its exit button asks) must stay as it was.
TEST(DeviceRender, LeavesTheTaskFlagsAsItFoundThem) {
  // Both start values are tried because a run that simply set the flag to 0, or to 1, would pass
  // with one of them.
  for (const std::uint8_t finished : {std::uint8_t{0}, std::uint8_t{1}}) {
    // The flags are global and other tests run devices too, so each round sets both before it
    // renders.
    Task.task_running.store(0);
    Task.task_finished.store(finished);
    DeviceRenderRequest request;
    request.device = "voltaro";
    request.turns = 1;
    RgbImage picture;
    std::string error;
    ASSERT_TRUE(RenderDevice(request, picture, error)) << error;
    EXPECT_EQ(Task.task_running.load(), 0);
    EXPECT_EQ(Task.task_finished.load(), finished);
  }
}

}  // namespace
