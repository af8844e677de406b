#include "devices/common/screen_then_menu.h"

#include "runtime/device_status.h"
#include "runtime/shown_screen.h"

namespace kit {

namespace {

enum Step { kScreen, kMenu };

ScreenRoutine ChosenScreen(std::span<const ScreenRoutine> screens) {
  const std::size_t index = screens.size() == 1 ? 0 : std::size_t{DeviceStatus.screen_index};
  if (index >= screens.size()) return nullptr;
  ShowingScreen(static_cast<int>(index));
  return screens[index];
}

}  // namespace

void RunScreenThenMenu(RoutineCursor& cursor, const ScreenThenMenu& sequence) {
  if (cursor.step == kScreen) {
    cursor.step = kMenu;
    if (const ScreenRoutine screen = ChosenScreen(sequence.screens)) cursor.last_result = screen();
    return;
  }
  cursor.step = kScreen;
  ShowingMenu();
  cursor.last_result = sequence.menu();
}

}  // namespace kit
