#pragma once

#include <cstdint>

#include "devices/shuntex/status_message.h"

namespace shuntex {

// The set points' limits: 0 to 15 V, 1 to 20 A, and no more than 48 W
// between them.
inline constexpr std::uint32_t kMaxMillivolts = 15000;
inline constexpr std::uint32_t kMinMilliamps = 1000;
inline constexpr std::uint32_t kMaxMilliamps = 20000;

// What one knob step did to the set points in the shared record.
struct SetPointChange {
  StatusMessage message = kMessageNone;  // the message to show, if any
  bool refused = false;                  // at a limit: nothing changed, the buzzer sounds
  bool current_lowered = false;          // a higher voltage took the current down to stay within 48 W
};

// `step` in mV or mA, a multiple of 100.
SetPointChange RaiseVoltage(std::uint32_t step);
SetPointChange LowerVoltage(std::uint32_t step);
SetPointChange RaiseCurrent(std::uint32_t step);
SetPointChange LowerCurrent(std::uint32_t step);

}  // namespace shuntex
