#pragma once

#include <cstdint>

// The frame every power-supply screen and the menu run in: draw the whole
// screen once, forget what was drawn of the readings, then turn by turn
// refresh them on the supply tick, take one key and present the frame, until
// the task is stopped or a key leaves the screen.

inline constexpr int kStayOnScreen = -1;

struct SupplyScreenLoop {
  void (*draw)() = nullptr;
  void (*refresh)() = nullptr;    // on each supply tick; may be null
  void (*each_turn)() = nullptr;  // before the key; may be null
  // The screen's result for a key that leaves it, or kStayOnScreen.
  int (*handle_key)(std::uint8_t key) = nullptr;
};

// The screen's result, or 0 when the task was stopped.
int RunSupplyScreenLoop(const SupplyScreenLoop& screen);
