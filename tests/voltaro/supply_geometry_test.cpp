/*
 * Checks the arithmetic behind the dial, the two round gauges and the curve plot without starting
 * the task. A reading is first turned into a needle position or a gauge spot, and that into a
 * pixel through lookup tables, which the fixture has to fill before any point is asked for. The
 * trace cases need no tables and work on the simulated history directly.
 */
#include <gtest/gtest.h>

#include "devices/needle_tables/needle_tables.h"
#include "devices/voltaro/dial_geometry.h"
#include "devices/voltaro/gauge_geometry.h"
#include "devices/voltaro/trace.h"
#include "runtime/sim_readings.h"
#include "support/temp_dir.h"

using namespace voltaro;

namespace {

class SupplyGeometry : public ::testing::Test {
 protected:
  // The directory member is constructed before SetUp runs, so the working directory has already
  // changed when the writers create their files.
  void SetUp() override {
    WriteDialTablesA();
    WriteGaugeTablesB();
  }
  ScopedTempDir dir_;  // the table writers leave their files here
};

TEST_F(SupplyGeometry, DialNeedlePositionPerRange) {
  struct Case {
    std::uint16_t milliamps;
    std::uint8_t range;
    int position;
  };
  // Positions run from 0 to 240 in proportion to the range's full scale: 5 mA on the 1.2 A range
  // gives 5 * 240 / 1200 = 1. A current beyond full scale, such as 3001 mA on the 3 A range, stays
  // at 240.
  const Case cases[] = {
      {0, 0, 0},      {3000, 0, 120}, {6000, 0, 240}, {6500, 0, 240},  // 6 A full scale
      {1500, 1, 120}, {3000, 1, 240}, {3001, 1, 240}, {6000, 1, 240},  // 3 A
      {600, 2, 120},  {1200, 2, 240}, {5, 2, 1},      {4000, 2, 240},  // 1.2 A
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DialNeedlePosition(DialNeedleValue(c.milliamps, c.range)), c.position)
        << c.milliamps << " mA, range " << int{c.range};
  }
  // The band shrinks with the full scale: 0.025 * 3 / 6 = 0.0125 and 0.025 * 1.2 / 6 = 0.005.
  EXPECT_FLOAT_EQ(DialDeadBand(0), 0.025f);
  EXPECT_FLOAT_EQ(DialDeadBand(1), 0.0125f);
  EXPECT_FLOAT_EQ(DialDeadBand(2), 0.005f);
}

TEST_F(SupplyGeometry, DialPointsMirrorTheLeftHalfOntoTheRight) {
  EXPECT_EQ(DialPointAt(0, kDialR240), (ScreenPoint{240 - 183, 280 - 154}));
  EXPECT_EQ(DialPointAt(240, kDialR240), (ScreenPoint{240 + 183, 280 - 154}));
  EXPECT_EQ(DialPointAt(120, kDialR160), (ScreenPoint{240, 120}));
  EXPECT_EQ(DialPointAt(120, kDialTipDot), (ScreenPoint{240, 280 - 215}));
  // Position 120 is the vertical and its own mirror image, so the pairs begin with 121 against 119
  // and end with 240 against 0.
  for (int n = 121; n <= 240; ++n) {
    const ScreenPoint right = DialPointAt(n, kDialR226);
    const ScreenPoint left = DialPointAt(240 - n, kDialR226);
    EXPECT_EQ(right.x - 240, 240 - left.x) << n;
    EXPECT_EQ(right.y, left.y) << n;
  }
}

TEST_F(SupplyGeometry, CurrentGaugeQuadrants) {
  struct Case {
    std::uint16_t milliamps;
    GaugeSpot spot;
    ScreenPoint tip;  // at radius 112
  };
  // A spot is a table index and the signs of x and y around the centre (260, 130). Each 2000 mA is
  // a quarter turn of 60 steps: the index falls from 60 to 0, rises to 60 again and falls once
  // more. 3999 mA is 1999 * 60 / 2000 = 59.97 steps into its quarter, cut to 59, while 4000
  // already has the x sign flipped.
  const Case cases[] = {
      // clang-format off
      {0, {60, -1, +1}, {260, 130 + 112}},     // straight down
      {1000, {30, -1, +1}, {260 - GaugeTableB1[2][30].x, 130 + GaugeTableB1[2][30].y}},  // the 1 A tick
      {2000, {0, -1, -1}, {260 - 112, 130}},   // straight left
      {3999, {59, -1, -1}, {260 - GaugeTableB1[2][59].x, 130 - GaugeTableB1[2][59].y}},
      {4000, {60, +1, -1}, {260, 130 - 112}},  // straight up
      {6000, {0, +1, -1}, {260 + 112, 130}},   // straight right
      {9000, {0, +1, -1}, {260 + 112, 130}},   // clamped to full scale
      // clang-format on
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CurrentGaugeSpot(c.milliamps), c.spot) << c.milliamps;
    EXPECT_EQ(CurrentGaugePoint(c.spot, kCurrentR112), c.tip) << c.milliamps;
  }
}

TEST_F(SupplyGeometry, VoltageGaugeQuadrants) {
  struct Case {
    std::uint16_t millivolts;
    GaugeSpot spot;
  };
  // One step is 100 mV. The outer parts have 60 steps and the two middle quarters 90, with 15000
  // mV pointing straight up. 5999 mV gives 60 - 59 = 1, since the fraction is dropped, and
  // anything above 30000 stays at the last spot.
  const Case cases[] = {
      // clang-format off
      {0, {60, -1, +1}},     {5999, {1, -1, +1}},   {6000, {0, -1, -1}},   {14999, {89, -1, -1}},
      {15000, {90, +1, -1}}, {23999, {1, +1, -1}},  {24000, {0, +1, +1}},  {30000, {60, +1, +1}},
      {40000, {60, +1, +1}},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(VoltageGaugeSpot(c.millivolts), c.spot) << c.millivolts;
  EXPECT_EQ(VoltageGaugePoint(VoltageGaugeSpot(15000), kVoltageR80), (ScreenPoint{386, 228 - 80}));
  EXPECT_EQ(VoltageGaugePoint(VoltageGaugeSpot(6000), kVoltageR80), (ScreenPoint{386 - 80, 228}));
}

TEST_F(SupplyGeometry, LabelsUnderTheNeedle) {
  struct Case {
    int (*label_under)(std::uint16_t);
    std::uint16_t value;
    int label;
  };
  // A result of -1 means the needle covers no label. The limits themselves are already free: 199
  // mA still touches label 0 and 200 does not, 5801 touches label 6 and 5800 does not.
  const Case cases[] = {
      // clang-format off
      {CurrentGaugeLabelUnder, 199, 0},    {CurrentGaugeLabelUnder, 200, -1},  {CurrentGaugeLabelUnder, 950, 1},
      {CurrentGaugeLabelUnder, 1150, -1},  {CurrentGaugeLabelUnder, 2149, 2},  {CurrentGaugeLabelUnder, 5800, -1},
      {CurrentGaugeLabelUnder, 5801, 6},   {VoltageGaugeLabelUnder, 1999, 0},  {VoltageGaugeLabelUnder, 4000, -1},
      {VoltageGaugeLabelUnder, 4001, 1},   {VoltageGaugeLabelUnder, 15999, 3}, {VoltageGaugeLabelUnder, 28000, -1},
      {VoltageGaugeLabelUnder, 28001, 6},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(c.label_under(c.value), c.label) << c.value;
}

TEST(SupplyTrace, SamplesStartAtTheOldestThenRunNewestFirst) {
  // Each voltage slot holds its own index and each current slot 1000 more, so a copied value tells
  // which slot it came from.
  for (int i = 0; i < kMainHistoryLength; ++i) {
    SimReadings.main_v_history[i] = static_cast<std::uint16_t>(i);
    SimReadings.main_i_history[i] = static_cast<std::uint16_t>(1000 + i);
  }
  SimReadings.main_history_pos = 3;
  SupplyTraceCopy copy{};
  CopyTraceSamples(copy);
  EXPECT_EQ(copy.millivolts[0], 3);  // the slot written next: the oldest sample
  EXPECT_EQ(copy.millivolts[1], 2);  // the newest
  EXPECT_EQ(copy.millivolts[3], 0);
  EXPECT_EQ(copy.millivolts[4], 511);  // wrapped
  // Entry i after the first comes from slot 3 - i, wrapped by 512 when negative: entry 399 reads
  // slot 116 and so holds 1116.
  EXPECT_EQ(copy.milliamps[399], 1000 + (3 - 399 + 512));
}

// Zero lies on row 298 and the top of the plot on row 28, 270 pixels higher. At 100 mV per pixel
// 27000 mV just reaches the top, 26900 is one row below it and 30000 is held there.
TEST(SupplyTrace, SamplesAreClampedToThePlot) {
  EXPECT_EQ(TraceY(30000, kTraceMillivoltsPerPixel), 28);
  EXPECT_EQ(TraceY(27000, kTraceMillivoltsPerPixel), 28);
  EXPECT_EQ(TraceY(26900, kTraceMillivoltsPerPixel), 29);
  EXPECT_EQ(TraceY(6000, kTraceMilliampsPerPixel), 28);
  EXPECT_EQ(TraceY(0, kTraceMilliampsPerPixel), 298);
}

}  // namespace
