/*
 * Connects the Shuntex's screens to the device task and the instrument registry. SelectScreen
 * leaves a request in menu_first, and the next RunNextRoutine either spends it on the settings
 * menu or lets the shared helper run the main screen and the menu from the cursor.
 * ResetScreenState clears what the screens and the request keep between runs.
 */
#include "devices/shuntex/shuntex_profile.h"

#include <utility>

#include "devices/common/page_keys.h"
#include "devices/common/screen_then_menu.h"
#include "devices/shuntex/screens.h"
#include "devices/shuntex/sim_inputs.h"
#include "runtime/device_status.h"
#include "runtime/shown_screen.h"

namespace shuntex {
namespace {

LeaveRequest shuntex_leave_request{0};

// Set and read on the task thread only.
bool menu_first = false;

void SetStartValues() {
  // 5 V at 6 A is 30 W, inside the 48 W limit on the two set points.
  DeviceStatus.set_millivolts = 5000;
  DeviceStatus.set_milliamps = 6000;
}

constexpr kit::ScreenRoutine kScreens[] = {MainScreen};

void RunNextRoutine(RoutineCursor& cursor) {
  // Reading the flag also clears it, so one selection opens the menu once.
  if (std::exchange(menu_first, false)) {
    ShowingMenu();
    cursor.last_result = SettingsMenu();
    return;
  }
  kit::RunScreenThenMenu(cursor, {.screens = kScreens, .menu = SettingsMenu});
}

// Screen 1 opens the settings menu first, any other the main screen.
void SelectScreen(int screen) { menu_first = screen == 1; }

void ResetScreenState() {
  ResetMainScreenState();
  ResetSettingsMenuState();
  menu_first = false;
}

}  // namespace
}  // namespace shuntex

const DeviceProfile& ShuntexProfile() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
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

namespace shuntex {
namespace {

PageLayout PageLayoutOf() { return kit::SingleKnobLayout(188, {1082, 1085, 1086}); }

}  // namespace

const Instrument kInstrument{
    .render_name = "shuntex",
    .page_title = "Shuntex",
    .nav = {1007, 149, "Shuntex", "Shuntex"},
    .nav_highlight = true,
    .profile = ShuntexProfile,
    .page_layout = PageLayoutOf,
    .select_screen = SelectScreen,
    .inputs = SimInputs,
    .events = SimEvents,
    .summary_english = "Short-killer power supply",
    .summary_chinese = "短路排查电源",
};

}  // namespace shuntex
