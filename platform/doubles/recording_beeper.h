#pragma once

#include <vector>

#include "platform/beeper.h"

// Records every tone and pause instead of sounding or sleeping.
class RecordingBeeper final : public Beeper {
 public:
  struct Call {
    int frequency_hz;  // 0 for a silence
    int duration_ms;
    bool operator==(const Call&) const = default;
  };

  void Tone(int frequency_hz, int duration_ms) override { calls.push_back({frequency_hz, duration_ms}); }
  void Silence(int duration_ms) override { calls.push_back({0, duration_ms}); }

  std::vector<Call> calls;
};
