#pragma once

// The buzzer behind DeviceBeep. Both calls block for the time they are given.
class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void Tone(int frequency_hz, int duration_ms) = 0;
  virtual void Silence(int duration_ms) = 0;
};

// The process-wide beeper: ALSA unless a test has installed its own.
Beeper& ActiveBeeper();
void InstallBeeper(Beeper* beeper);  // nullptr restores the real one
