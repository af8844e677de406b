#pragma once

#include "platform/beeper.h"

// A sine tone on ALSA's "default" device (which reaches PulseAudio or
// PipeWire). Where there is no sound device the tone is a silent wait of the
// same length, so the screens keep their timing.
class AlsaBeeper final : public Beeper {
 public:
  void Tone(int frequency_hz, int duration_ms) override;
  void Silence(int duration_ms) override;
};
