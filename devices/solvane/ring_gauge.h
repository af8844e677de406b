#pragma once

namespace solvane {

inline constexpr int kRingSegments = 41;

// The ArcMeter's ring of 41 segments around a channel's gauge, lit up to
// the temperature's level between the limits. Only segments whose state
// changed are drawn again.
class RingGauge {
 public:
  void Forget();
  void Show(int channel, int temperature);

 private:
  signed char lit_[2][kRingSegments];
};

// The highest lit segment for a temperature: 0 below the minimum, and 0
// when the limits leave no span.
int RingLevel(int temperature);

}  // namespace solvane
