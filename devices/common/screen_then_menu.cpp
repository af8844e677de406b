/*
 * Alternates between a chosen screen and the routine that follows it, running one per call and
 * keeping its position in the caller's cursor.
 */
#include "devices/common/screen_then_menu.h"

#include "runtime/device_status.h"
#include "runtime/shown_screen.h"

namespace kit {

namespace {

enum Step { kScreen, kMenu };

ScreenRoutine ChosenScreen(std::span<const ScreenRoutine> screens) {
  // A lone screen runs whatever `screen_index` holds.
  const std::size_t index = screens.size() == 1 ? 0 : std::size_t{DeviceStatus.screen_index};
  if (index >= screens.size()) return nullptr;
  ShowingScreen(static_cast<int>(index));
  return screens[index];
}

// A routine that follows a screen is the menu or one of the screens.
void ShowingRoutine(const ScreenThenMenu& sequence, ScreenRoutine routine) {
  // Routines are matched by address; one that is not in the list is reported as the menu.
  for (std::size_t i = 0; i < sequence.screens.size(); ++i) {
    if (sequence.screens[i] == routine) {
      ShowingScreen(static_cast<int>(i));
      return;
    }
  }
  ShowingMenu();
}

}  // namespace

void RunScreenThenMenu(RoutineCursor& cursor, const ScreenThenMenu& sequence) {
  if (cursor.step == kScreen) {
    // The step moves on before the routine runs. If no screen is chosen, `last_result` keeps its
    // earlier value.
    cursor.step = kMenu;
    if (const ScreenRoutine screen = ChosenScreen(sequence.screens)) cursor.last_result = screen();
    return;
  }
  cursor.step = kScreen;
  const ScreenRoutine next =
      sequence.after_screen != nullptr ? sequence.after_screen(cursor.last_result) : sequence.menu;
  ShowingRoutine(sequence, next);
  cursor.last_result = next();
}

}  // namespace kit
