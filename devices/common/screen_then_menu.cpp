#include "devices/common/screen_then_menu.h"

#include "runtime/device_status.h"

namespace kit {

namespace {

enum Step { kScreen, kMenu };

ScreenRoutine ChosenScreen(std::span<const ScreenRoutine> screens) {
  if (screens.size() == 1) return screens[0];
  const std::size_t index = DeviceStatus.screen_index;
  return index < screens.size() ? screens[index] : nullptr;
}

}  // namespace

void RunScreenThenMenu(RoutineCursor& cursor, const ScreenThenMenu& sequence) {
  if (cursor.step == kScreen) {
    cursor.step = kMenu;
    if (const ScreenRoutine screen = ChosenScreen(sequence.screens)) cursor.last_result = screen();
    return;
  }
  cursor.step = kScreen;
  const ScreenRoutine next =
      sequence.after_screen != nullptr ? sequence.after_screen(cursor.last_result) : sequence.menu;
  cursor.last_result = next();
}

}  // namespace kit
