#pragma once

#include <array>
#include <cstdint>

namespace clipora {

// The Standard screen's samples go into the main output's history rings,
// which the 100 ms tick fills as well: both write the slot at
// `main_history_pos` and then advance it, every index masked to the ring.
void AppendClipSample(std::uint16_t millivolts, std::uint16_t milliamps);

inline constexpr int kCurveSamples = 100;

// The last 100 samples of both rings, newest first.
struct RecentSamples {
  std::array<std::uint16_t, kCurveSamples> millivolts;
  std::array<std::uint16_t, kCurveSamples> milliamps;
};
RecentSamples LastSamples();

}  // namespace clipora
