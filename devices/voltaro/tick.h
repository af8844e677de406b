#pragma once

namespace voltaro {

// The power supply's own 100 ms flag, which the simulation raises with the
// 100 ms tick. Taken by exchanging it with 0: a tick raised while a screen
// refreshes is seen on its next turn, never lost.
bool TakeSupplyTick() noexcept;

}  // namespace voltaro
