#include <gtest/gtest.h>

#include "calidor_task_fixture.h"
#include "support/contrast.h"

namespace {

using CurveScreen = CalidorTask;

void FillHistory(Relaxed<std::int16_t>* history, std::int16_t value) {
  for (int i = 0; i < kTempHistoryLength; ++i) history[i] = value;
}

int PlotY(int value) { return 248 - value * 220 / 550; }

TEST_F(CurveScreen, OldCurvesAreErasedWhereTheyWereDrawn) {
  Start(2);
  FillHistory(SimReadings.temp_history, 300);
  FillHistory(SimReadings.ext_history, 200);
  Tick(kit::kTick500ms);
  ASSERT_TRUE(Is(200, PlotY(300), 0xF800));
  ASSERT_TRUE(Is(200, PlotY(200), 0x001F));
  // Not a shift by one: the whole history changed.
  FillHistory(SimReadings.temp_history, 100);
  FillHistory(SimReadings.ext_history, 60);
  Tick(kit::kTick500ms);
  EXPECT_FALSE(AreaHas(4, PlotY(300), 420, 1, 0xF800)) << "nothing left of the old heater curve";
  EXPECT_FALSE(AreaHas(4, PlotY(200), 420, 1, 0x001F)) << "nor of the old external curve";
  EXPECT_TRUE(Is(201, PlotY(100), 0xF800));
  EXPECT_TRUE(Is(201, PlotY(60), 0x001F));
  EXPECT_TRUE(Is(204, PlotY(300), 0x4A49)) << "the grid is back where a curve crossed it";
}

// Readings are declared up to 600 degrees, the plot's scale ends at 550:
// anything hotter runs along the plot's top line and nothing of a curve
// lands on the band above the plot.
TEST_F(CurveScreen, ReadingsAboveTheScaleRunAlongTheTopOfThePlot) {
  struct Case {
    std::int16_t heater, external;
    std::uint16_t on_top;  // the curve on the plot's top line
  };
  for (const Case c : {Case{600, 100, 0xF800}, Case{0, 551, 0x001F}}) {
    SCOPED_TRACE(testing::Message() << c.heater << " and " << c.external << " degrees");
    Start(2);
    const auto band = Area(40, 0, 330, 28);  // between the blinking icon and the clock
    FillHistory(SimReadings.temp_history, c.heater);
    FillHistory(SimReadings.ext_history, c.external);
    Tick(kit::kTick500ms);
    EXPECT_TRUE(Is(200, 28, c.on_top));
    EXPECT_EQ(Area(40, 0, 330, 28), band) << "the band above the plot is left alone";
  }
  EXPECT_TRUE(Is(200, 248, 0xF800)) << "0 degrees on the bottom line";
}

TEST_F(CurveScreen, TheOldTemperatureTextIsErasedInThePlotColour) {
  Start(2);
  SimReadings.air_temp = 288;
  Tick(kit::kTick500ms);
  ASSERT_TRUE(AreaHas(306, 33, 108, 25, 0xF800));
  SimReadings.air_temp = 111;
  Tick(kit::kTick500ms);
  EXPECT_FALSE(AreaHas(306, 33, 108, 25, 0x0000)) << "no black scars in the plot";
  EXPECT_TRUE(AreaHas(306, 33, 108, 25, 0xF800));
}

TEST_F(CurveScreen, TheExternalReadingReadsOnBlack) {
  Start(2);
  SimReadings.ext_temp = 188;
  Tick(kit::kTick500ms);
  EXPECT_GE(StrongestInkContrast(*this, 220, 278, 32, 16, Rgb565ToSurface(0x0000)), 4.5);
}

TEST_F(CurveScreen, AirGaugeLightsHalfTheAirInColumns) {
  Start(2);
  Settings().air_speed = 39;
  Press(KEY_KNOB2_RIGHT);  // 40: columns 0 to 20 lit
  EXPECT_TRUE(Is(420, 294, 0xF800));
  EXPECT_TRUE(Is(421, 294, 0x8410));
  EXPECT_TRUE(Is(449, 275, 0x8410)) << "the last column is 20 high";
}

}  // namespace
