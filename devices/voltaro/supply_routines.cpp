#include "devices/voltaro/supply_routines.h"

#include "devices/voltaro/supply_screens.h"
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
    case 0: return SupplyScreenStandard();
    case 1: return SupplyScreenCarMode();
    case 2: return SupplyScreenCurve();
    case 3: return SupplyScreenEnergy();
    case 4: return SupplyScreenPresets();
    case 5: return SupplyScreenDigital();
    default: return 0;  // the menu shows an unknown choice as the first screen and stores that
  }
}

}  // namespace

void RunNextSupplyRoutine(RoutineCursor& cursor) {
  if (cursor.step == kScreen) {
    cursor.last_result = RunChosenScreen();
    cursor.step = kAfterScreen;
    return;
  }
  cursor.step = kScreen;
  if (cursor.last_result == kPresetsRequested) {
    ShowingScreen(4);
    SupplyScreenPresets();
    return;
  }
  ShowingMenu();
  SupplyMenu();
  // The beep confirms leaving the menu; a task being stopped leaves silently.
  if (TaskRunning()) DeviceBeep(100, 100, 1);
}

}  // namespace voltaro
