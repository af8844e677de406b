#pragma once

#include <vector>

#include "platform/doubles/recording_beeper.h"

// The beeps a recording beeper heard, each as the duration and gap that
// DeviceBeep was given, so a test can say "one short beep" directly.
struct Beep {
  int duration_ms;
  int gap_ms;
  bool operator==(const Beep&) const = default;
};

inline std::vector<Beep> BeepsHeard(const RecordingBeeper& beeper) {
  std::vector<Beep> beeps;
  for (std::size_t i = 0; i + 1 < beeper.calls.size(); i += 2) {
    if (beeper.calls[i].frequency_hz == 0) continue;  // muted: its time passes unheard
    const int tone = beeper.calls[i].duration_ms;
    beeps.push_back({tone, beeper.calls[i + 1].duration_ms - tone});
  }
  return beeps;
}
