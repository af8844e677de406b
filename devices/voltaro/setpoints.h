#pragma once

#include <cstdint>

namespace voltaro {

// The set-point rules every power-supply screen shares. A refused change
// sounds the buzzer and leaves the value as it was; the callers redraw only
// what changed. Directions are +1 (up) and -1 (down).

inline constexpr std::uint16_t kSupplyMaxMillivolts = 30000;
inline constexpr std::uint16_t kSupplyMinLimitMilliamps = 100;
inline constexpr std::uint16_t kSupplyMaxLimitMilliamps = 6000;

bool StepSupplyVoltage(int direction);
bool StepSupplyLimit(int direction);
// Also refused while the USB2 output is already near the end of its range.
bool StepSupplyUsbVoltage(int direction);

bool SupplyLocked();
void ToggleSupplyLock();

// The memories M1..M3 are the first three user sets.
void LoadSupplyUserSet(int k);
void StoreSupplyUserSet(int k);

}  // namespace voltaro
