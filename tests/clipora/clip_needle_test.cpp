// The Standard screen's needle as the running screen draws it.
#include <gtest/gtest.h>

#include "clip_task_fixture.h"
#include "runtime/sim_readings.h"

namespace {

class ClipNeedle : public ClipTask {
 protected:
  // One step of the sweep.
  void Sweep() { Tick(kit::kTick100ms); }
  // Steps until the sweep shows the current.
  void SweepTo(std::uint16_t milliamps) {
    for (int i = 0; i < 1000 && SimReadings.clipora.clip_milliamps != milliamps; ++i) Sweep();
    ASSERT_EQ(SimReadings.clipora.clip_milliamps, milliamps);
  }
};

TEST_F(ClipNeedle, PointsAtTheTopAtHalfScaleOfEveryRange) {
  for (std::uint8_t scale = 0; scale < 4; ++scale) {
    DeviceStatus.clipora.meter_scale = scale;
    Start(0);
    static constexpr std::uint16_t kHalf[4] = {2000, 640, 320, 160};
    SweepTo(kHalf[scale]);
    EXPECT_TRUE(AreaHasRed(118, 21, 5, 4)) << "tip straight up on range " << int(scale);
    EXPECT_FALSE(AreaHasRed(2, 136, 40, 5)) << "the needle at 0 was erased on range " << int(scale);
  }
}

TEST_F(ClipNeedle, LiesLevelOnTheRightAtFullScale) {
  DeviceStatus.clipora.meter_scale = 3;
  Start(0);
  SweepTo(320);
  EXPECT_TRUE(AreaHasRed(210, 136, 20, 5));
  Sweep();  // back to 0
  EXPECT_FALSE(AreaHasRed(150, 136, 60, 5));
  EXPECT_TRUE(AreaHasRed(10, 136, 20, 5));
}

TEST_F(ClipNeedle, ReenteringTheScreenErasesTheNeedleItsFrameDrew) {
  Start(0);
  SweepTo(3000);
  OpenMenu();
  Quit();
  Sweep();
  // The frame drew the needle at 0; the sweep goes on from 3000 mA.
  EXPECT_GT(SimReadings.clipora.clip_milliamps, 3000);
  EXPECT_FALSE(AreaHasRed(20, 136, 70, 5)) << "the level needle of the fresh frame is gone";
}

TEST_F(ClipNeedle, ASmallerRangeAfterALargeCurrentLooksAsFresh) {
  DeviceStatus.clipora.meter_scale = 3;
  Start(0);
  Sweep();
  const auto fresh = Area(0, 20, 240, 130);  // the needle at 10 mA on 320 mA
  DeviceStatus.clipora.meter_scale = 0;
  Start(0);
  SweepTo(3000);
  OpenMenu();
  SelectRow(4);
  PressAll({KEY_FUN3, KEY_FUN3, KEY_FUN3});  // 320 mA full scale
  Quit();
  Sweep();
  EXPECT_EQ(SimReadings.clipora.clip_milliamps, 0) << "3010 is past full scale";
  Sweep();
  ASSERT_EQ(SimReadings.clipora.clip_milliamps, 10);
  EXPECT_EQ(Area(0, 20, 240, 130), fresh);
}

TEST_F(ClipNeedle, TheScaleUnderTheSweepStaysWhole) {
  Start(0);
  Sweep();  // the first step also prints the temperature up there
  const auto scale_left = Area(0, 20, 118, 100);
  // A whole sweep of the left half and back to 0.
  SweepTo(1990);
  SweepTo(3990);
  SweepTo(0);
  Step();
  Step();
  // The needle is back at the level, below this area: the scale is as the
  // frame drew it.
  const auto now = Area(0, 20, 118, 100);
  int differing = 0;
  for (std::size_t i = 0; i < now.size(); ++i) differing += now[i] != scale_left[i] ? 1 : 0;
  EXPECT_EQ(differing, 0);
}

}  // namespace
