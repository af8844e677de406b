// The Standard screen's own sample ring: one writer, 256 slots,
// so its curves are a continuous line; the main output's rings stay the
// 100 ms tick's.
#include <gtest/gtest.h>

#include "clip_task_fixture.h"
#include "devices/clipora/history.h"
#include "runtime/sim_readings.h"
#include "runtime/sim_tick.h"

namespace {

using clipora::AppendClipSample;
using clipora::ClipHistoryPosition;
using clipora::LastSamples;

// The ring outlives a single test, so it is emptied along with the records and each test counts
// its positions from 0.
class ClipHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRecords(CliporaProfile());
    clipora::ResetClipHistory();
  }
};

// The position is the slot the next sample goes to. After 255 samples it is 255, the sample after
// that fills the last slot and takes it to 0.
TEST_F(ClipHistory, ThePositionAdvancesModulo256) {
  for (int i = 0; i < 255; ++i) AppendClipSample(4000, static_cast<std::uint16_t>(i));
  EXPECT_EQ(ClipHistoryPosition(), 255);
  AppendClipSample(4000, 255);
  EXPECT_EQ(ClipHistoryPosition(), 0) << "slot 255 is the last";
  AppendClipSample(4000, 256);
  EXPECT_EQ(ClipHistoryPosition(), 1);
  EXPECT_EQ(LastSamples().milliamps[0], 256);
  EXPECT_EQ(LastSamples().milliamps[1], 255);
}

// Sample i lies in slot i modulo 256, so the newest, 258, is in slot 2 and 255 is in slot 255.
// Reading back past slot 0 must continue there; the hundredth value is 258 - 99 = 159.
TEST_F(ClipHistory, TheLastHundredAreReadNewestFirstAcrossTheRingsStart) {
  for (int i = 0; i < 256 + 3; ++i)
    AppendClipSample(static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(1000 + i));
  ASSERT_EQ(ClipHistoryPosition(), 3);
  const clipora::RecentSamples last = LastSamples();
  EXPECT_EQ(last.millivolts[0], 258);
  EXPECT_EQ(last.millivolts[2], 256);
  EXPECT_EQ(last.millivolts[3], 255) << "no underflow below slot 0";
  EXPECT_EQ(last.millivolts[99], 159);
  EXPECT_EQ(last.milliamps[99], 1159);
}

TEST_F(ClipHistory, TheTickNoLongerWritesTheClipsRing) {
  AppendClipSample(4000, 10);
  SimTick(100);
  SimTick(100);
  EXPECT_EQ(ClipHistoryPosition(), 1);
  EXPECT_EQ(LastSamples().milliamps[0], 10);
}

class ClipHistoryOnScreen : public ClipTask {};

TEST_F(ClipHistoryOnScreen, TheCurveIsTheSweepAloneWhateverTheTicksWrite) {
  Start(0);
  // The main position is compared relative to this one, as starting the task may already have
  // moved it.
  const int main_pos = SimReadings.main_history_pos;
  for (int i = 0; i < 30; ++i) {
    SimTick(100);  // the simulation's own samples into the main rings
    Tick(kit::kTick100ms);
  }
  EXPECT_EQ(SimReadings.main_history_pos, (main_pos + 30) % kMainHistoryLength) << "the tick is the only writer";
  const clipora::RecentSamples last = LastSamples();
  // Thirty samples make 29 neighbouring pairs. Index 0 is the newest, so each entry must be
  // exactly 10 mA above the one after it; a second writer would break the step.
  for (int i = 0; i + 1 < 30; ++i) {
    EXPECT_EQ(last.millivolts[static_cast<std::size_t>(i)], 4000);
    EXPECT_EQ(last.milliamps[static_cast<std::size_t>(i)], last.milliamps[static_cast<std::size_t>(i + 1)] + 10)
        << "sample " << i << ": one step of the sweep, no comb";
  }
}

TEST_F(ClipHistoryOnScreen, TheCurveIsAContinuousLineOnTheScreen) {
  Start(0);
  for (int i = 0; i < 60; ++i) {
    SimTick(100);
    Tick(kit::kTick100ms);
  }
  // The current curve (0x001F) at the newest columns rises steadily: in each
  // column its topmost pixel is no lower than in the column to its left.
  auto top = [&](int x) {
    // Scans from the top of the plot downwards, so the first hit is the curve's highest pixel in
    // that column.
    for (int y = 203; y <= 303; ++y)
      if (Is(x, y, 0x001F)) return y;
    // Larger than any row, so an empty column just right of a drawn one fails the comparison.
    return 999;
  };
  for (int x = 180; x < 212; x += 2) EXPECT_LE(top(x + 2), top(x)) << "column " << x;
}

// No tick is sent, so the figures must come from the first drawing. The thresholds ask only for a
// fair share of ink, 200 of 3000 pixels for the large figures, and leave the digits open.
TEST_F(ClipHistoryOnScreen, TheFirstFrameShowsTheReadings) {
  Start(0);
  auto lit = [&](int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += !Is(x, y, 0x0000);
    return n;
  };
  EXPECT_GT(lit(132, 166, 100, 30), 200) << "the current figures";
  EXPECT_GT(lit(2, 166, 100, 30), 200) << "the voltage figures";
  EXPECT_GT(lit(4, 24, 24, 16), 20) << "the temperature";
}

}  // namespace
