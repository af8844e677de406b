// The main output's history rings, which the Standard screen and the 100 ms
// tick both write.
#include "devices/clipora/history.h"

#include <gtest/gtest.h>

#include "clip_task_fixture.h"
#include "runtime/sim_readings.h"
#include "runtime/sim_tick.h"

namespace {

using clipora::AppendClipSample;
using clipora::LastSamples;

class ClipHistory : public ::testing::Test {
 protected:
  void SetUp() override { ResetRecords(CliporaProfile()); }
  SimReadingsRecord& s = SimReadings;
};

TEST_F(ClipHistory, BothWritersWriteTheSlotThenAdvanceAroundTheWholeRing) {
  s.main_history_pos = 254;
  AppendClipSample(4000, 10);
  EXPECT_EQ(s.main_v_history[254], 4000);
  EXPECT_EQ(s.main_i_history[254], 10);
  s.wave_angle = 0;
  SimTick(100);  // 15000 mV and 3000 mA at 0 degrees
  EXPECT_EQ(s.main_v_history[255], 15000);
  EXPECT_EQ(s.main_i_history[255], 3000);
  AppendClipSample(4000, 20);
  EXPECT_EQ(s.main_v_history[256], 4000) << "past 255: the ring has 512 slots";
  EXPECT_EQ(s.main_history_pos, 257);

  s.main_history_pos = 511;
  AppendClipSample(4000, 30);
  EXPECT_EQ(s.main_i_history[511], 30);
  EXPECT_EQ(s.main_history_pos, 0);
  SimTick(100);
  EXPECT_EQ(s.main_history_pos, 1);
}

TEST_F(ClipHistory, APositionOffTheRingIsMaskedByBothWriters) {
  s.main_history_pos = 700;  // 700 & 511 = 188
  s.wave_angle = 0;
  SimTick(100);
  EXPECT_EQ(s.main_v_history[188], 15000);
  EXPECT_EQ(s.main_i_history[188], 3000);
  EXPECT_EQ(s.main_history_pos, 189);
  s.main_history_pos = 65535;  // slot 511
  AppendClipSample(4000, 40);
  EXPECT_EQ(s.main_i_history[511], 40);
  EXPECT_EQ(s.main_history_pos, 0);
}

TEST_F(ClipHistory, TheLastHundredAreReadNewestFirstAcrossTheRingsStart) {
  for (int i = 0; i < kMainHistoryLength; ++i) {
    s.main_v_history[i] = static_cast<std::uint16_t>(i);
    s.main_i_history[i] = static_cast<std::uint16_t>(1000 + i);
  }
  s.main_history_pos = 3;
  const clipora::RecentSamples last = LastSamples();
  EXPECT_EQ(last.millivolts[0], 2);
  EXPECT_EQ(last.millivolts[2], 0);
  EXPECT_EQ(last.millivolts[3], 511) << "no underflow below slot 0";
  EXPECT_EQ(last.millivolts[99], 415);
  EXPECT_EQ(last.milliamps[99], 1415);
  s.main_history_pos = 0;
  EXPECT_EQ(LastSamples().millivolts[0], 511);
}

class ClipHistoryOnScreen : public ClipTask {};

TEST_F(ClipHistoryOnScreen, TheScreensAndTheTicksSamplesInterleave) {
  Start(0);
  const int pos = SimReadings.main_history_pos;
  SimTick(100);
  Step();
  SimTick(100);
  EXPECT_EQ(SimReadings.main_history_pos, (pos + 3) & 511);
  EXPECT_GE(SimReadings.main_v_history[pos & 511], 5000) << "a tick's sample";
  EXPECT_EQ(SimReadings.main_v_history[(pos + 1) & 511], 4000) << "the screen's sample";
  EXPECT_GE(SimReadings.main_v_history[(pos + 2) & 511], 5000);
}

}  // namespace
