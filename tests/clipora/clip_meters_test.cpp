// The needles of both meters at chosen currents, and the repairs behind them.
#include <gtest/gtest.h>

#include <cmath>

#include "clip_task_fixture.h"
#include "devices/clipora/curves.h"
#include "devices/clipora/half_meter_geometry.h"
#include "devices/clipora/round_meter.h"
#include "devices/clipora/round_meter_geometry.h"
#include "devices/needle_tables/needle_tables.h"
#include "gui/tint.h"
#include "runtime/rgb565.h"
#include "support/lcd_fixture.h"
#include "support/temp_dir.h"

namespace {

using clipora::HalfMeterPositionOf;
using clipora::Quadrant;
using clipora::RoundMeterPositionOf;

// 2 x mA / d rows above the grid's foot at 303, d being 50, 20, 10 and 5
// for the four ranges, and never above the grid's top.
TEST(CurveMapping, CurrentRowsForEachRange) {
  struct Case {
    std::uint8_t scale;
    std::uint16_t milliamps;
    int y;
  };
  const Case cases[] = {
      {0, 0, 303},   {0, 1250, 253}, {0, 2500, 203}, {0, 4000, 203},  // range 0: 2.5 A at the top
      {1, 500, 253}, {1, 1000, 203}, {1, 1280, 203}, {1, 19, 302},    // range 1: 1.0 A
      {2, 250, 253}, {2, 500, 203},  {2, 640, 203},  {2, 9, 302},     // range 2: 500 mA
      {3, 125, 253}, {3, 250, 203},  {3, 5, 301},                     // range 3: 250 mA
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clipora::CurrentCurveY(c.milliamps, c.scale), c.y) << int{c.scale} << " " << c.milliamps;
  }
  EXPECT_EQ(clipora::VoltageCurveY(4000), 223);
  EXPECT_EQ(clipora::VoltageCurveY(9000), 203);
}

TEST(HalfMeterNeedle, EntryAndHalfForEachRange) {
  struct Case {
    std::uint8_t scale;
    std::uint16_t milliamps;
    int index;
    bool right;
  };
  const Case cases[] = {
      {0, 0, 0, false},   {0, 25, 1, false},   {0, 1999, 79, false}, {0, 2000, 80, true}, {0, 3000, 40, true},
      {0, 3990, 0, true}, {0, 4000, 0, true},  {0, 9000, 0, true},   {1, 639, 79, false}, {1, 640, 80, true},
      {1, 1280, 0, true}, {1, 1300, 0, true},  {2, 100, 25, false},  {2, 480, 40, true},  {2, 640, 0, true},
      {3, 160, 80, true}, {3, 159, 79, false}, {3, 320, 0, true},    {3, 4000, 0, true},  {7, 2000, 80, true},
  };
  for (const Case& c : cases) {
    const auto p = HalfMeterPositionOf(c.milliamps, c.scale);
    EXPECT_EQ(p.index, c.index) << "range " << int(c.scale) << " at " << c.milliamps << " mA";
    EXPECT_EQ(p.right, c.right) << "range " << int(c.scale) << " at " << c.milliamps << " mA";
  }
}

TEST(RoundMeterNeedle, EntryAndQuadrantOverTheWholeScale) {
  struct Case {
    std::uint16_t milliamps;
    int index;
    Quadrant quadrant;
  };
  const Case cases[] = {
      {0, 30, Quadrant::kLeftBelow},
      {250, 15, Quadrant::kLeftBelow},
      {499, 1, Quadrant::kLeftBelow},
      {500, 0, Quadrant::kLeftAbove},
      {1000, 30, Quadrant::kLeftAbove},
      {1999, 89, Quadrant::kLeftAbove},
      {2000, 90, Quadrant::kRightAbove},
      {3000, 30, Quadrant::kRightAbove},
      {3499, 0, Quadrant::kRightAbove},
      // The last quadrant runs on from the level down to the "4".
      {3500, 0, Quadrant::kRightBelow},
      {3750, 15, Quadrant::kRightBelow},
      {4000, 30, Quadrant::kRightBelow},
  };
  for (const Case& c : cases) {
    const auto p = RoundMeterPositionOf(c.milliamps);
    EXPECT_EQ(p.index, c.index) << c.milliamps << " mA";
    EXPECT_EQ(p.quadrant, c.quadrant) << c.milliamps << " mA";
  }
}

TEST(RoundMeterNeedle, MovesSteadilyThroughThreeAndAHalfAmps) {
  // Degrees clockwise from 0 mA: the needle never jumps back.
  auto angle = [](std::uint16_t ma) {
    const auto p = RoundMeterPositionOf(ma);
    switch (p.quadrant) {
      case Quadrant::kLeftBelow: return 30 - p.index;
      case Quadrant::kLeftAbove: return 30 + p.index;
      case Quadrant::kRightAbove: return 210 - p.index;
      case Quadrant::kRightBelow: return 210 + p.index;
    }
    return -1;
  };
  for (std::uint16_t ma = 10; ma <= 4000; ma += 10) {
    EXPECT_GE(angle(ma), angle(static_cast<std::uint16_t>(ma - 10))) << ma << " mA";
    EXPECT_LE(angle(ma) - angle(static_cast<std::uint16_t>(ma - 10)), 1) << ma << " mA";
  }
}

// The circular meter drawn alone, to see where its needle lies.
class RoundMeterPicture : public LcdFixture {
 protected:
  void SetUp() override {
    Attach(240, 320);
    WriteCliporaMeterTables();
    clipora::DrawRoundMeter();
  }
  bool RedNear(int x, int y) const {
    for (int j = y - 2; j <= y + 2; ++j) {
      for (int i = x - 2; i <= x + 2; ++i) {
        const SurfacePixel p = At(i, j);
        if (SurfaceRed(p) >= 0x80 && SurfaceGreen(p) < 0x40 && SurfaceBlue(p) < 0x40) return true;
      }
    }
    return false;
  }
  ScopedTempDir dir_;
};

TEST_F(RoundMeterPicture, NeedleAtFourAmpsPointsAtTheFour) {
  clipora::MoveRoundMeterNeedle(4000);
  // 30 degrees below the level on the right, as the "4" sits.
  const double a = 30.0 * 3.14159265 / 180.0;
  EXPECT_TRUE(RedNear(static_cast<int>(120 + 100 * std::cos(a)), static_cast<int>(120 + 100 * std::sin(a))));
  EXPECT_FALSE(RedNear(220, 120)) << "not level";
}

TEST_F(RoundMeterPicture, ErasingRestoresTheDiscAndTheNumeral) {
  const auto before = [&] {
    std::vector<SurfacePixel> pixels;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 240; ++x) pixels.push_back(At(x, y));
    }
    return pixels;
  };
  const std::vector<SurfacePixel> fresh = before();
  clipora::MoveRoundMeterNeedle(2000);  // across the "2"
  EXPECT_NE(before(), fresh);
  clipora::ForgetRoundMeterNeedle();
  clipora::DrawRoundMeter();
  clipora::MoveRoundMeterNeedle(2000);
  clipora::MoveRoundMeterNeedle(2700);
  // Wherever the needle at 2 A was, the dial is as fresh again apart from
  // the needle at 2.7 A.
  int differing = 0;
  const std::vector<SurfacePixel> now = before();
  for (std::size_t i = 0; i < now.size(); ++i) {
    const int x = static_cast<int>(i % 240);
    const int y = static_cast<int>(i / 240);
    if (now[i] == fresh[i]) continue;
    ++differing;
    EXPECT_GT(x, 120 - 3) << "left of the top, at (" << x << ", " << y << ")";
  }
  EXPECT_GT(differing, 0);
}

}  // namespace
