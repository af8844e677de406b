#pragma once

#include <cstdint>

namespace shuntex {

// The messages of the main screen's footer, by number.
enum StatusMessage : std::uint8_t {
  kMessageNone = 0,
  kMessageShortAlarm = 1,
  kMessageCurrentAdjusted = 2,
  kMessageAdjustVoltage = 3,
  kMessageAdjustCurrent = 4,
  kMessageMaxVoltage = 5,
  kMessageMinVoltage = 6,
  kMessageMaxCurrent = 7,
  kMessageMinCurrent = 8,
};

// Chooses the message and starts its blink: it shows on three of the next
// six 200 ms ticks and its place is cleared on the sixth.
void ShowStatusMessage(StatusMessage message);

// One 200 ms tick of the blink; nothing once it has run out.
void RunStatusMessage();

// No message and no blink running, as at program start.
void ForgetStatusMessage();

}  // namespace shuntex
