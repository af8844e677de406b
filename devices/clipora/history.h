#pragma once

#include <array>
#include <cstdint>

namespace clipora {

// The Standard screen's own history of its samples: a ring of 256 voltage
// and current samples with its write position, which advances modulo 256.
// The screen is its one writer, so its curves show its sweep as a
// continuous line; the main output's rings stay the 100 ms tick's alone.
// Plain data of the task thread, put back by ResetClipHistory().
inline constexpr int kClipHistoryLength = 256;

void AppendClipSample(std::uint16_t millivolts, std::uint16_t milliamps);
// Where the next sample goes, 0 to 255.
int ClipHistoryPosition();
void ResetClipHistory();

inline constexpr int kCurveSamples = 100;

// The last 100 samples of the ring, newest first.
struct RecentSamples {
  std::array<std::uint16_t, kCurveSamples> millivolts;
  std::array<std::uint16_t, kCurveSamples> milliamps;
};
RecentSamples LastSamples();

}  // namespace clipora
