#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "tools/render/device_render.h"
#include "tools/render/png_writer.h"
#include "tools/render/render_options.h"

namespace {

std::uint32_t BigEndian(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// Walks the chunks, checks every CRC and returns the inflated image data.
std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& png, std::uint32_t& width, std::uint32_t& height) {
  std::vector<std::uint8_t> idat;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, &png[at + 4], length + 4));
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
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(width * 3 + 1) * height);
  uLongf size = static_cast<uLongf>(raw.size());
  EXPECT_EQ(uncompress(raw.data(), &size, idat.data(), static_cast<uLong>(idat.size())), Z_OK);
  EXPECT_EQ(size, raw.size());
  return raw;
}

TEST(PngWriter, RowsSurviveTheRoundTrip) {
  RgbImage image(5, 3, 0);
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
    ASSERT_EQ(raw[y * 16], 2);
    for (std::uint32_t i = 0; i < 15; ++i) {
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
  const Case cases[] = {
      {{"r", "gallery", "--out", "g.png"}, true},
      {{"r", "voltaro", "--screen", "2", "--keys", "7,24,24", "--turns", "5", "--zoom", "3", "--out", "v.png"}, true},
      {{"r", "voltaro"}, false},                                    // no --out
      {{"r", "voltaro", "--out"}, false},                           // no value
      {{"r", "voltaro", "--keys", "7,,24", "--out", "v.png"}, false},
      {{"r", "voltaro", "--keys", "x", "--out", "v.png"}, false},
      {{"r", "voltaro", "--zoom", "0", "--out", "v.png"}, false},
      {{"r", "voltaro", "--turns", "-1", "--out", "v.png"}, false},
      {{"r", "voltaro", "--colour", "red", "--out", "v.png"}, false},
      {{"r"}, false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto options = ParseRenderOptions(static_cast<int>(c.args.size()), c.args.data(), error);
    EXPECT_EQ(options.has_value(), c.ok) << c.args.size() << " " << error;
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
    }
  }
  std::string error;
  const char* full[] = {"r", "voltaro", "--screen", "2", "--keys", "7,24,24", "--turns", "5", "--zoom", "3", "--out", "v.png"};
  const auto options = ParseRenderOptions(12, full, error);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->device, "voltaro");
  EXPECT_EQ(options->screen, 2);
  EXPECT_EQ(options->keys, (std::vector<int>{7, 24, 24}));
  EXPECT_EQ(options->turns, 5);
  EXPECT_EQ(options->zoom, 3);
  EXPECT_EQ(options->out, "v.png");
}

TEST(DeviceRender, UnknownDeviceFailsNamingTheKnownOnes) {
  DeviceRenderRequest request;
  request.device = "toaster";
  RgbImage picture;
  std::string error;
  EXPECT_FALSE(RenderDevice(request, picture, error));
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
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 480);
  int drawn = 0;
  for (std::size_t i = 0; i < picture.rgb.size(); i += 3) drawn += picture.rgb[i] != 200 || picture.rgb[i + 1] != 200;
  EXPECT_GT(drawn, 640 * 480 / 4);
}

}  // namespace
