/*
 * Keeps voltage and current samples in a ring, with both arrays sharing one write position so that
 * a slot holds the two halves of the same sample. Once the ring is full, each new sample replaces
 * the oldest.
 */
#include "devices/clipora/history.h"

namespace clipora {

namespace {

struct ClipHistory {
  std::array<std::uint16_t, kClipHistoryLength> millivolts{};
  std::array<std::uint16_t, kClipHistoryLength> milliamps{};
  int position = 0;
};
ClipHistory history;

}  // namespace

void AppendClipSample(std::uint16_t millivolts, std::uint16_t milliamps) {
  const auto slot = static_cast<std::size_t>(history.position);
  history.millivolts[slot] = millivolts;
  history.milliamps[slot] = milliamps;
  history.position = (history.position + 1) % kClipHistoryLength;
}

int ClipHistoryPosition() { return history.position; }

void ResetClipHistory() { history = ClipHistory{}; }

RecentSamples LastSamples() {
  RecentSamples samples{};
  for (int i = 0; i < kCurveSamples; ++i) {
    // Adding the length keeps the dividend from going negative, where % would give a negative
    // slot: with position 0 the newest sample is in slot 255 and the hundredth in 156. Slots not
    // written since a reset read as 0.
    const auto slot = static_cast<std::size_t>((history.position - 1 - i + kClipHistoryLength) % kClipHistoryLength);
    samples.millivolts[static_cast<std::size_t>(i)] = history.millivolts[slot];
    samples.milliamps[static_cast<std::size_t>(i)] = history.milliamps[slot];
  }
  return samples;
}

}  // namespace clipora
