#pragma once

#include <span>

#include "runtime/device_task.h"

namespace kit {

using ScreenRoutine = int (*)();

// The routine sequence of most instruments: the main screen, then the
// settings menu, repeated.
struct ScreenThenMenu {
  // With more than one, `screen_index` chooses; a value past the end runs
  // none and goes straight to the menu.
  std::span<const ScreenRoutine> screens;
  ScreenRoutine menu;
  // What follows a screen, by the result it left with; null: the menu.
  ScreenRoutine (*after_screen)(int screen_result) = nullptr;
};

// Runs the next routine of the sequence and moves the cursor on.
void RunScreenThenMenu(RoutineCursor& cursor, const ScreenThenMenu& sequence);

}  // namespace kit
