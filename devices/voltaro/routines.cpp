#include "devices/voltaro/routines.h"

#include "devices/voltaro/screens.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/shown_screen.h"
#include "runtime/task_flags.h"

namespace voltaro {

namespace {

enum Step { kScreen, kAfterScreen };
constexpr int kPresetsRequested = 2;

int RunChosenScreen() {
  ShowingScreen(DeviceStatus.screen_index);
  switch (DeviceStatus.screen_index) {
    case 0: return StandardScreen();
    case 1: return CarModeScreen();
    case 2: return CurveScreen();
    case 3: return EnergyScreen();
    case 4: return PresetsScreen();
    case 5: return DigitalScreen();
    default: return 0;  // the menu shows an unknown choice as the first screen and stores that
  }
}

}  // namespace

void RunNextRoutine(RoutineCursor& cursor) {
  if (cursor.step == kScreen) {
    cursor.last_result = RunChosenScreen();
    cursor.step = kAfterScreen;
    return;
  }
  cursor.step = kScreen;
  if (cursor.last_result == kPresetsRequested) {
    ShowingScreen(4);
    PresetsScreen();
    return;
  }
  ShowingMenu();
  SettingsMenu();
  // The beep confirms leaving the menu; a task being stopped leaves silently.
  if (TaskRunning()) DeviceBeep(100, 100, 1);
}

}  // namespace voltaro
