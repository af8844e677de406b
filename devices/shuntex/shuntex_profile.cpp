#include "devices/shuntex/shuntex_profile.h"

#include <utility>

#include "devices/common/screen_then_menu.h"
#include "devices/shuntex/main_screen.h"
#include "devices/shuntex/settings_menu.h"
#include "runtime/device_status.h"
#include "runtime/shown_screen.h"

namespace shuntex {
namespace {

LeaveRequest shuntex_leave_request{0};

// Set and read on the task thread only.
bool menu_first = false;

void SetStartValues() {
  DeviceStatus.set_millivolts = 5000;
  DeviceStatus.set_milliamps = 6000;
}

constexpr kit::ScreenRoutine kScreens[] = {MainScreen};

void RunNextRoutine(RoutineCursor& cursor) {
  if (std::exchange(menu_first, false)) {
    ShowingMenu();
    cursor.last_result = SettingsMenu();
    return;
  }
  kit::RunScreenThenMenu(cursor, {.screens = kScreens, .menu = SettingsMenu});
}

void ResetScreenState() {
  ResetMainScreenState();
  ResetSettingsMenuState();
  menu_first = false;
}

}  // namespace
}  // namespace shuntex

const DeviceProfile& ShuntexProfile() {
  static const DeviceProfile profile{
      .name = "Shuntex",
      .lcd_width = 320,
      .lcd_height = 240,
      .runs_device_init = true,
      .leave_request = &shuntex::shuntex_leave_request,
      .set_start_values = shuntex::SetStartValues,
      .run_next_routine = shuntex::RunNextRoutine,
      .reset_state = shuntex::ResetScreenState,
  };
  return profile;
}

void SelectShuntexScreen(int screen) { shuntex::menu_first = screen == 1; }
