#pragma once

#include <cstdint>
#include <optional>

#include "devices/common/clock.h"

namespace kit {

// The tick flags a screen can take. The ticks raise them on the UI thread;
// a screen takes the ones it wants at the start of each turn.
enum Tick : std::uint8_t {
  kTick20ms = 1 << 0,
  kTick100ms = 1 << 1,
  kTick200ms = 1 << 2,
  kTick500ms = 1 << 3,
  kTickSecond = 1 << 4,  // the clock's second changed
};

// The flags one turn took. One second flag serves every per-second job of
// the turn (clock and countdowns alike), so none of them can starve another.
struct Ticks {
  std::uint8_t taken = 0;
  bool Has(Tick tick) const noexcept { return (taken & tick) != 0; }
};

// Takes each wanted flag by exchanging it with 0: a tick raised while the
// screen handles it is seen on the next turn, never lost.
Ticks TakeTicks(std::uint8_t wanted) noexcept;

inline constexpr int kStayOnScreen = -1;

// A screen routine: draw the whole screen once, then turn by turn take the
// ticks, refresh, draw the clock, take one key, act and present, until the
// task is asked to leave or a key leaves the screen.
struct ScreenLoop {
  void (*draw)() = nullptr;
  std::uint8_t ticks = 0;                  // Tick bits the screen takes
  void (*refresh)(Ticks taken) = nullptr;  // every turn, with what it took; may be null
  // Drawn after the refresh on every turn that took the second flag (taken
  // for it even when `ticks` leaves it out).
  std::optional<ClockPlace> clock{};
  // Gets the popped key (0 when the queue is empty); returns the screen's
  // result to leave, or kStayOnScreen.
  int (*handle_key)(std::uint8_t key) = nullptr;
  // Drop keys that arrived before the screen was drawn (a long press that
  // opened it also queues its release).
  bool drain_keys_on_entry = false;
};

// The screen's result, or 0 when the task is asked to leave.
int RunScreenLoop(const ScreenLoop& screen);

}  // namespace kit
