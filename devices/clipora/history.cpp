#include "devices/clipora/history.h"

#include "runtime/sim_readings.h"

namespace clipora {

namespace {

static_assert((kMainHistoryLength & (kMainHistoryLength - 1)) == 0, "the rings are masked");
constexpr int kMask = kMainHistoryLength - 1;

}  // namespace

void AppendClipSample(std::uint16_t millivolts, std::uint16_t milliamps) {
  SimReadingsRecord& s = SimReadings;
  const int p = s.main_history_pos & kMask;
  s.main_v_history[p] = millivolts;
  s.main_i_history[p] = milliamps;
  s.main_history_pos = static_cast<std::uint16_t>((p + 1) & kMask);
}

RecentSamples LastSamples() {
  const SimReadingsRecord& s = SimReadings;
  const int newest = s.main_history_pos - 1;
  RecentSamples samples{};
  for (int i = 0; i < kCurveSamples; ++i) {
    const int slot = (newest - i) & kMask;
    samples.millivolts[static_cast<std::size_t>(i)] = s.main_v_history[slot];
    samples.milliamps[static_cast<std::size_t>(i)] = s.main_i_history[slot];
  }
  return samples;
}

}  // namespace clipora
