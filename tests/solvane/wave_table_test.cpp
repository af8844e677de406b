/*
 * Drives the station's task on two of its screens and judges them by the pixels left on the LCD.
 * Test values go straight into the shared readings record, and a raised tick then gives the screen
 * one turn to draw them. A history filled with one value makes a flat curve, so a single row of
 * pixels tells whether it is there.
 */
#include <gtest/gtest.h>

#include "runtime/key_codes.h"
#include "station_fixture.h"
#include "support/contrast.h"

namespace {

using WaveTable = StationTask;

void FillHistory(Relaxed<std::int16_t> (&history)[kTempHistoryLength], std::int16_t value) {
  for (auto& v : history) v = value;
}

bool RowHas(const StationTask& t, int y, std::uint16_t color) { return t.AreaHas(2, y, 280, 1, color); }

TEST_F(WaveTable, CurvesAreErasedWhereTheyWereDrawn) {
  Start(kWaveTable);
  FillHistory(SimReadings.iron_history, 300);    // y = 196 - 300 * 168 / 600 = 112
  FillHistory(SimReadings.iron_history_2, 450);  // y = 70
  Tick(kit::kTick500ms);
  EXPECT_TRUE(RowHas(*this, 112, 0xF800));
  EXPECT_TRUE(RowHas(*this, 70, 0x001F));
  // The old curve goes wherever it was drawn, whatever the data did meanwhile.
  FillHistory(SimReadings.iron_history, 100);  // y = 168
  // Both curves now lie on row 168, where one may cover the other, so the check on that row
  // accepts either colour.
  FillHistory(SimReadings.iron_history_2, 100);
  Tick(kit::kTick500ms);
  EXPECT_FALSE(RowHas(*this, 112, 0xF800));
  EXPECT_FALSE(RowHas(*this, 70, 0x001F));
  EXPECT_TRUE(RowHas(*this, 168, 0xF800) || RowHas(*this, 168, 0x001F));
  EXPECT_TRUE(Is(15, 112, 0x3186)) << "the grid is drawn again under the erased curve";
}

TEST_F(WaveTable, ChannelsThatAreOffShowNoCurve) {
  Start(kWaveTable);
  FillHistory(SimReadings.iron_history, 300);
  // Only the first channel goes off while its history still holds 300, so red on row 112 would
  // mean a curve drawn without regard to the state.
  readings().iron_state = 0;
  Tick(kit::kTick500ms);
  EXPECT_FALSE(RowHas(*this, 112, 0xF800));
  EXPECT_FALSE(AreaHas(4, 30, 42, 12, 0xF800)) << "no T1 label";
  EXPECT_TRUE(AreaHas(242, 30, 42, 12, 0x4C1F)) << "T2 label, in a blue that reads on black";
  EXPECT_GE(StrongestInkContrast(*this, 242, 30, 42, 12, Rgb565ToSurface(0x0000)), 4.5);
}

TEST_F(WaveTable, LeavesOnKeyOneOrItsHold) {
  for (std::uint8_t key : {KEY_FUN1, KEY_FUN1_LONG}) {
    // Start stops the running task first, so the second pass is back on the wave table although
    // the first ended in the menu.
    Start(kWaveTable);
    PressAll({KEY_FUN2, KEY_FUN3, KEY_FUN6});
    EXPECT_TRUE(Is(1, 28, 0x3186));
    EXPECT_EQ(settings().iron_set, 300) << "other keys are ignored";
    Press(key);
    EXPECT_TRUE(OnMenu()) << "the menu after key " << int{key};
  }
}

TEST_F(WaveTable, AnalogWaveLeavesOnKeyOneOnly) {
  Start(kAnalogWave);
  Press(KEY_FUN1_LONG);
  EXPECT_FALSE(OnMenu());
  readings().tv_raw = 1234;
  Tick(kit::kTick200ms);
  EXPECT_TRUE(AreaHas(16, 60, 200, 16, 0xF800));
  EXPECT_TRUE(AreaHas(16, 140, 80, 16, 0x4C1F));
  Press(KEY_FUN1);
  EXPECT_TRUE(OnMenu());
}

// Every line of readings reads on the black body at 4.5:1 or better.
TEST_F(WaveTable, AnalogWaveReadingsReadOnBlack) {
  Start(kAnalogWave);
  Tick(kit::kTick200ms);
  const SurfacePixel black = Rgb565ToSurface(0x0000);
  for (int y = 60; y < 176; y += 20) {
    // Counts the pixels that are not black, since a blank line would otherwise pass with no
    // contrast checked.
    int ink = 0;
    for (int j = y; j < y + 16; ++j) {
      for (int x = 16; x < 16 + 8 * 15; ++x) {
        if (At(x, j) == black) continue;
        ++ink;
        ASSERT_GE(ContrastRatio(At(x, j), black), 4.5) << x << "," << j;
      }
    }
    EXPECT_GT(ink, 0) << "a line at y " << y;
  }
}

}  // namespace
