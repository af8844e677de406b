/*
 * Runs the Corvane screen on a simulated display and reads its six cells back as pixels. The tests
 * change SimReadings or DeviceStatus, raise a tick, and compare what was drawn: the markers move
 * on the 20 ms tick, the readings change on the 500 ms tick and the clock appears on the second.
 * Expected readings are drawn with the GUI's own text routines on a separate display, which has to
 * happen before the task starts. The last test renders the instrument through the render tool
 * instead and compares the whole picture with a stored reference.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devices/common/number_text.h"
#include "devices/common/text_style.h"
#include "devices/corvane/corvane_profile.h"
#include "gui/fonts.h"
#include "gui/numbers.h"
#include "gui/text.h"
#include "gui_assets/numbers_images.h"
#include "runtime/device_init.h"
#include "runtime/key_codes.h"
#include "runtime/records_reset.h"
#include "support/reference_picture.h"
#include "support/task_fixture.h"
#include "tools/render/device_render.h"

namespace {

// This has to differ from the cell colours in kCells, or LitTrack would take bare background for
// the marker.
constexpr std::uint16_t kMarker = 0xD800;
struct CellPlace {
  int x, y;
  std::uint16_t color;
};
// Cells 0 to 2 go down the left column in steps of 81 pixels, and cells 3 to 5 go down the column
// at x 121. The index is also the one used in SimReadings.port_cells.
constexpr CellPlace kCells[6] = {{0, 0, 0x8200},   {0, 81, 0x8008},   {0, 162, 0x4400},
                                 {121, 0, 0x4010}, {121, 81, 0x0210}, {121, 162, 0x0408}};

class PortMonitorScreen : public DeviceTaskFixture {
 protected:
  PortMonitorScreen() : DeviceTaskFixture(CorvaneProfile) {}

  // Where the marker of a cell is lit along its track, as offsets 0..99.
  std::vector<int> LitTrack(int cell) const {
    std::vector<int> lit;
    // The marker is ten pixels long and starts at offset 89 at most, so it ends at 98 and the 100
    // offsets hold it whole.
    for (int i = 0; i < 100; ++i) {
      const bool top = Is(kCells[cell].x + 9 + i, kCells[cell].y + 3, kMarker);
      const bool bottom = Is(kCells[cell].x + 9 + i, kCells[cell].y + 4, kMarker);
      EXPECT_EQ(top, bottom) << "the marker is two rows high";
      if (top) lit.push_back(i);
    }
    return lit;
  }

  // The pixels a reading of `text` and its unit leave, drawn alone on a
  // screen of the cell's colour. Uses the pixel interface: call it before
  // the task starts.
  std::vector<SurfacePixel> Expected(const CellPlace& c, int dx, int dy, const char* text, std::uint16_t color,
                                     int unit_dx, const char* unit) const {
    // Drawing goes to whichever display is attached, so this borrows the drawing target for a
    // local one. It has to be detached again before returning, or the target would point at a
    // destroyed object.
    VirtualLcd alone(320, 240);
    LcdAttach(&alone);
    LcdFillRect(0, 0, 320, 240, c.color);
    kit::SetTextStyle(kFont8x16, color, c.color);
    GuiDrawNumStrip12(static_cast<std::uint16_t>(c.x + dx), static_cast<std::uint16_t>(c.y + dy), text, NumStrip12,
                      color);
    GuiDrawString(static_cast<std::uint16_t>(c.x + unit_dx), static_cast<std::uint16_t>(c.y + dy), unit);
    LcdAttach(nullptr);
    std::vector<SurfacePixel> pixels;
    // The rectangle must have the same size as the one Shown reads, or the two vectors could never
    // be equal. For dx 60 and unit_dx 108 both are 108 - 60 + 8 = 56 wide and 17 high.
    for (int y = c.y + dy; y < c.y + dy + 17; ++y) {
      for (int x = c.x + dx; x < c.x + unit_dx + 8; ++x) pixels.push_back(alone.PixelAt(x, y));
    }
    return pixels;
  }
  std::vector<SurfacePixel> Shown(const CellPlace& c, int dx, int dy, int unit_dx) const {
    return Area(c.x + dx, c.y + dy, unit_dx - dx + 8, 17);
  }
};

TEST_F(PortMonitorScreen, StartsTheShortKillersSetPoints) {
  // The value 1 is neither of the expected set points, so the checks pass only if the start writes
  // them.
  DeviceStatus.set_millivolts = 1;
  DeviceStatus.set_milliamps = 1;
  Start();
  EXPECT_EQ(DeviceStatus.set_millivolts, 5000);
  EXPECT_EQ(DeviceStatus.set_milliamps, 6000);
  EXPECT_EQ(SimReadings.port_cells[0].milliamps, 1200) << "the shared start-value routine ran";
}

TEST_F(PortMonitorScreen, MarkersFollowTheTicksAndWrapAtNinety) {
  Start();
  struct Case {
    std::uint16_t ticks;
    int first_lit;
  };
  // The marker starts at the ticks modulo 90. The largest 16-bit count gives 65535 - 728 * 90 =
  // 15, so offsets 15 to 24 are lit.
  for (const Case c : {Case{0, 0}, Case{37, 37}, Case{89, 89}, Case{90, 0}, Case{65535, 65535 % 90}}) {
    SimReadings.port_cells[0].ticks = c.ticks;
    Tick(kit::kTick20ms);
    std::vector<int> expected;
    for (int i = 0; i < 10; ++i) expected.push_back(c.first_lit + i);
    EXPECT_EQ(LitTrack(0), expected) << c.ticks << " ticks";
  }
}

// The page is left and shown again: the start counts the ticks from 0 again,
// the first tick puts the marker where the count says, and turns without a
// tick leave it there, whatever went by while the page was away.
TEST_F(PortMonitorScreen, AfterThePageWasAwayTheMarkerMovesOnlyWithTheTicks) {
  const auto lit_from = [](int first) {
    std::vector<int> lit;
    for (int i = 0; i < 10; ++i) lit.push_back(first + i);
    return lit;
  };
  Start();
  SimReadings.port_cells[0].ticks = 10;
  Tick(kit::kTick20ms);
  ASSERT_EQ(LitTrack(0), lit_from(10));
  Stop();
  // If this count survived the start, the marker would stand at 500 % 90 = 50 instead of 0.
  SimReadings.port_cells[0].ticks = 500;
  DeviceStatus.tick_20ms = 1;  // raised while the page was away
  Start();
  EXPECT_EQ(SimReadings.port_cells[0].ticks, 0) << "the device starts its count again";
  // Step runs a turn without raising a tick, so the marker can be drawn here only because of the
  // flag left set before Start.
  Step();
  EXPECT_EQ(LitTrack(0), lit_from(0)) << "the one flag left from the time away";
  SimReadings.port_cells[0].ticks = 3;
  for (int turn = 0; turn < 5; ++turn) Step();
  EXPECT_EQ(LitTrack(0), lit_from(0)) << "no tick came";
  Tick(kit::kTick20ms);
  EXPECT_EQ(LitTrack(0), lit_from(3));
}

TEST_F(PortMonitorScreen, CellsWithoutCurrentKeepTheirLastTrack) {
  Start();
  SimReadings.port_cells[1].ticks = 20;
  Tick(kit::kTick20ms);
  ASSERT_EQ(LitTrack(1).size(), 10u);
  for (int cell = 3; cell < 6; ++cell) EXPECT_TRUE(LitTrack(cell).empty()) << "cell " << cell << " draws no current";
  SimReadings.port_cells[1].milliamps = 0;
  // A marker that still followed the ticks would now begin at 50. With no current it has to stay
  // at 20.
  SimReadings.port_cells[1].ticks = 50;
  Tick(kit::kTick20ms);
  EXPECT_EQ(LitTrack(1).front(), 20) << "the marker stays where the current stopped";
}

TEST_F(PortMonitorScreen, ReadingsAppearOnTheFirstHalfSecond) {
  const CellPlace& c = kCells[0];
  const CellPlace& idle = kCells[3];
  // These are drawn before Start because Expected swaps the attached display. The numbers belong
  // together: 5.00 V times 1.20 A gives 6.00 W.
  const auto volts = Expected(c, 60, 10, "5.00", 0xFA08, 108, "V");
  const auto amps = Expected(c, 1, 34, "1.20", 0xDEFF, 47, "A");
  const auto watts = Expected(c, 60, 34, "6.00", 0xFFFF, 108, "W");
  const auto no_amps = Expected(idle, 1, 34, "0.00", 0xDEFF, 47, "A");
  Start();
  EXPECT_NE(Shown(c, 60, 10, 108), volts) << "nothing before the first 500 ms tick";
  Tick(kit::kTick500ms);
  EXPECT_EQ(Shown(c, 60, 10, 108), volts);
  EXPECT_EQ(Shown(c, 1, 34, 47), amps);
  EXPECT_EQ(Shown(c, 60, 34, 108), watts);
  EXPECT_EQ(Shown(idle, 1, 34, 47), no_amps);
  // This is the rectangle of the power reading, 56 by 17, and 0xFFFF is the colour that reading is
  // printed in, so one such pixel would mean that a power was drawn.
  EXPECT_FALSE(AreaHas(idle.x + 60, idle.y + 34, 56, 17, 0xFFFF)) << "no power without current";
}

TEST_F(PortMonitorScreen, PowerOfLargeReadingsDoesNotOverflow) {
  // 60000 mV times 40000 mA is 2,400,000,000, above the signed 32-bit limit of 2,147,483,647;
  // divided by 1000 it is 2,400,000 mW. The text is copied into a string because the object Milli3
  // returns is gone after this statement.
  const std::string power = kit::Milli3(2400000, nullptr).text;
  const auto watts = Expected(kCells[2], 60, 34, power.c_str(), 0xFFFF, 108, "W");
  Start();
  // The readings are set after Start, because the start routine writes its own start values.
  SimReadings.port_cells[2].millivolts = 60000;
  SimReadings.port_cells[2].milliamps = 40000;  // 2.4e9 in the product: beyond a signed int
  Tick(kit::kTick500ms);
  EXPECT_EQ(Shown(kCells[2], 60, 34, 108), watts) << power;
}

TEST_F(PortMonitorScreen, LastPowerStaysWhenTheCurrentStops) {
  const auto watts = Expected(kCells[0], 60, 34, "6.00", 0xFFFF, 108, "W");
  const auto no_amps = Expected(kCells[0], 1, 34, "0.00", 0xDEFF, 47, "A");
  Start();
  Tick(kit::kTick500ms);
  // The next 500 ms tick prints the current as 0.00 but leaves the old 6.00 W standing.
  SimReadings.port_cells[0].milliamps = 0;
  Tick(kit::kTick500ms);
  EXPECT_EQ(Shown(kCells[0], 60, 34, 108), watts);
  EXPECT_EQ(Shown(kCells[0], 1, 34, 47), no_amps);
}

TEST_F(PortMonitorScreen, KeysAreTakenWithoutEffect) {
  Start();
  // The readings are brought onto the screen before the picture is taken, so their first
  // appearance cannot be mistaken for an effect of the keys.
  Tick(kit::kTick500ms);
  const auto before = Area(0, 0, 320, 240);
  for (std::uint8_t key : {KEY_FUN1, KEY_KNOB1_PRESS, KEY_KNOB2_LONG}) Press(key);
  EXPECT_EQ(Area(0, 0, 320, 240), before);
  EXPECT_EQ(KeyQueuePop(), KEY_NONE) << "every key was taken";
}

TEST_F(PortMonitorScreen, ClockOnTheSecond) {
  Start();
  // The clock's area holds no white before the first second tick. The test looks for any white
  // pixel there, not for particular digits.
  EXPECT_FALSE(AreaHas(249, 10, 64, 16, 0xFFFF));
  DeviceStatus.clock_hour = 7;
  Tick(kit::kTickSecond);
  EXPECT_TRUE(AreaHas(249, 10, 64, 16, 0xFFFF));
}

TEST(PortMonitorPicture, LooksAsBefore) {
  ScopedTempDir dir;
  // The records are reset first, so values left by another test cannot change the picture.
  ResetRecords(CorvaneProfile());
  RgbImage picture;
  std::string error;
  const DeviceRenderRequest request{.device = "corvane", .keys = {}, .turns = 12};
  ASSERT_TRUE(RenderInstrument(corvane::kInstrument, request, picture, error)) << error;
  EXPECT_TRUE(MatchesReference(picture, std::filesystem::path(KORVANTIS_SOURCE_DIR) / "tests/corvane/reference",
                               "port_monitor"));
}

}  // namespace
