#pragma once

#include <cstdint>

namespace voltaro {

// The keys as the standard, car-mode, curve and digital screens read them:
// memories on the function keys, the limit and the dial range on knob 1, the
// voltage and its lock on knob 2. Each screen says how it redraws what a key
// changed.
struct SupplyKeyRedraws {
  void (*set_voltage)() = nullptr;
  void (*set_limit)() = nullptr;
  void (*memories)() = nullptr;    // the stored sets after a store
  void (*lock)() = nullptr;        // the lock mark after a toggle
  void (*dial_range)() = nullptr;  // may be null: only the dial shows the range
};

// 1 for the settings menu, or kStayOnScreen.
int HandleSupplyKey(std::uint8_t key, const SupplyKeyRedraws& redraw);

}  // namespace voltaro
