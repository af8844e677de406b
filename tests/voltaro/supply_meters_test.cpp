#include "devices/voltaro/dial.h"
#include "devices/voltaro/gauge_geometry.h"
#include "devices/voltaro/gauges.h"
#include "runtime/key_codes.h"
#include "supply_task_fixture.h"
#include "support/contrast.h"

using namespace voltaro;

namespace {

using SupplyMeters = SupplyTask;

TEST_F(SupplyMeters, DialNeedleFollowsTheCurrentOutsideItsDeadBand) {
  Start(0);
  PressAll({KEY_KNOB1_PRESS, KEY_KNOB1_PRESS});  // 1.2 A -> 6 A -> 3 A
  ASSERT_EQ(DeviceStatus.voltaro.supply_dial_range, 1);

  SetMain(12000, 1500);
  Refresh();
  EXPECT_FLOAT_EQ(DialNeedleDrawnValue(), 3.0f);
  EXPECT_TRUE(Is(240, 100, 0xF800)) << "straight up";

  const auto number = Area(183, 144, 140, 34);
  SetMain(12000, 1501);
  Refresh();
  EXPECT_FLOAT_EQ(DialNeedleDrawnValue(), 3.0f) << "inside the dead band";
  EXPECT_TRUE(Is(240, 100, 0xF800));
  EXPECT_NE(Area(183, 144, 140, 34), number) << "the number is redrawn all the same";

  SetMain(12000, 3500);
  Refresh();
  EXPECT_FLOAT_EQ(DialNeedleDrawnValue(), 7.0f);
  EXPECT_TRUE(Is(240, 100, 0x0000)) << "the old needle is erased";
  EXPECT_TRUE(Is(240, 45, 0xFFDF)) << "and the major tick under it drawn again";
  EXPECT_TRUE(AreaHasRed(389, 148, 6, 6)) << "pinned at the right end";
}

TEST_F(SupplyMeters, ReenteredDialShowsOneNeedle) {
  Start(0);
  SetMain(12000, 600);  // straight up on the 1.2 A range
  Refresh();
  PressAll({KEY_FUN4, KEY_FUN1});  // through the menu and back
  Refresh();                       // the same current as before leaving
  EXPECT_TRUE(Is(240, 100, 0xF800));
  EXPECT_FALSE(AreaHasRed(84, 149, 6, 6)) << "no needle left at rest";
}

TEST_F(SupplyMeters, RangeChangeRedrawsTheNeedleAgainstTheNewScale) {
  Start(0);  // 1.2 A range
  SetMain(12000, 600);
  Refresh();
  EXPECT_FLOAT_EQ(DialNeedleDrawnValue(), 3.0f);
  Press(KEY_KNOB1_PRESS);  // 6 A
  Refresh();
  EXPECT_FLOAT_EQ(DialNeedleDrawnValue(), 0.6f) << "the same current, moved on the next refresh";
}

TEST_F(SupplyMeters, GaugeNeedlesPointWhereTheReadingsSay) {
  struct Case {
    std::uint16_t millivolts, milliamps;
    int x, y;  // a pixel on one of the needles
    std::uint16_t color;
  };
  const Case cases[] = {
      {12000, 2000, 200, 130, 0xF800},  // current straight left
      {12000, 6000, 320, 130, 0xF800},  // straight right
      {12000, 4000, 260, 80, 0xF800},   // straight up
      {15000, 1000, 386, 180, 0x07E0},  // voltage straight up
      {6000, 1000, 340, 228, 0x07E0},   // along the left horizontal
  };
  Start(1);
  for (const Case& c : cases) {
    SetMain(c.millivolts, c.milliamps);
    Refresh();
    EXPECT_TRUE(Is(c.x, c.y, c.color)) << c.millivolts << " mV " << c.milliamps << " mA";
  }
  EXPECT_EQ(CurrentNeedleDrawn(), 1000);
  EXPECT_EQ(VoltageNeedleDrawn(), 6000);
}

TEST_F(SupplyMeters, TheVoltageGaugeLiesOverTheCurrentGaugesRing) {
  Start(1);
  SetMain(15000, 1000);  // both needles well away
  Refresh();
  static constexpr std::uint16_t kRingGreys[] = {0xDEFB, 0xC618, 0xAD55, 0x4208};
  for (const std::uint16_t grey : kRingGreys) {
    // Where the current gauge's ring would end, inside the voltage gauge's face.
    EXPECT_FALSE(AreaHas(326, 200, 26, 32, grey)) << std::hex << grey;
  }
  EXPECT_TRUE(Is(260, 254, 0xDEFB)) << "the ring itself stays, straight below its centre";
}

// The readings drawn in blue on black read at 4.5:1 or better.
TEST_F(SupplyMeters, BlueReadingsReadOnBlack) {
  struct Place {
    int screen, x, y, w, h;
  };
  const Place places[] = {
      {1, 28, 72, 110, 16},  {1, 28, 102, 110, 16},  // the USB port's volts and amps on the gauges
      {3, 346, 48, 110, 16}, {3, 346, 130, 110, 16}, {3, 346, 211, 110, 16},  // each output's watts
  };
  for (const Place& p : places) {
    Start(p.screen);
    for (int i = 0; i < 10; ++i) Refresh();
    EXPECT_GE(StrongestInkContrast(*this, p.x, p.y, p.w, p.h, Rgb565ToSurface(0x0000)), 4.5)
        << "screen " << p.screen << " at " << p.x << "," << p.y;
  }
}

TEST_F(SupplyMeters, ErasedGaugeNeedleGivesBackTheLabelItCrossed) {
  Start(1);
  const auto label_one = Area(184, 192, 12, 18);
  SetMain(12000, 950);
  Refresh();
  EXPECT_NE(Area(184, 192, 12, 18), label_one) << "the needle lies across the 1";
  SetMain(12000, 1500);
  Refresh();
  EXPECT_EQ(Area(184, 192, 12, 18), label_one);
}

TEST_F(SupplyMeters, ReenteredGaugesDrawTheirNeedlesAgain) {
  Start(1);
  SetMain(12000, 2000);
  Refresh();
  Press(KEY_FUN4);
  Press(KEY_KNOB1_RIGHT);
  PressAll({KEY_FUN3, KEY_FUN3, KEY_FUN3, KEY_FUN3});  // "User UI" round to Car Mode again
  Press(KEY_FUN1);
  ASSERT_EQ(DeviceStatus.screen_index, 1);
  Refresh();  // the same readings as before leaving
  EXPECT_TRUE(Is(200, 130, 0xF800));
}

TEST_F(SupplyMeters, TracesAreClampedAndTheOldOnesErased) {
  auto fill = [](std::uint16_t millivolts, std::uint16_t milliamps) {
    for (int i = 0; i < kMainHistoryLength; ++i) {
      SimReadings.main_v_history[i] = millivolts;
      SimReadings.main_i_history[i] = milliamps;
    }
  };
  Start(2);
  fill(30000, 0);
  DeviceStatus.tick_100ms = 1;
  ASSERT_TRUE(stepper_->Step());
  EXPECT_TRUE(Is(10, 28, 0xF800)) << "30 V clamps to the top of the plot";
  EXPECT_TRUE(Is(10, 298, 0x001F));
  EXPECT_EQ(DeviceStatus.tick_100ms, 0);

  fill(2500, 6000);
  DeviceStatus.tick_100ms = 1;
  ASSERT_TRUE(stepper_->Step());
  EXPECT_TRUE(Is(10, 28, 0x001F)) << "6 A clamps to the top too";
  EXPECT_TRUE(Is(10, 273, 0xF800));
  EXPECT_TRUE(Is(10, 298, 0x3186)) << "the first current trace is erased and the grid line under it back";
}

}  // namespace
