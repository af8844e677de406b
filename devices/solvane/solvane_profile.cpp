#include "devices/solvane/solvane_profile.h"

#include <array>

#include "devices/common/screen_then_menu.h"
#include "devices/solvane/menu_model.h"
#include "devices/solvane/screens.h"
#include "runtime/device_status.h"
#include "runtime/sim_readings.h"

namespace solvane {
namespace {

LeaveRequest solvane_leave_request{0};

void SetStartValues() {
  DeviceStatusRecord& d = DeviceStatus;
  SolvaneSettings& s = d.solvane;
  d.language = 1;
  d.screen_index = 4;
  s.iron_set = 300;
  s.iron_set_2 = 500;
  s.heat_speed = 0;
  s.temp_step = 20;
  s.max_temp = 500;
  s.min_temp = 100;
  s.temp_save = 0;
  s.sleep_delay = 0;
  s.sleep_temp = 0;
  s.hibernate_delay = 0;
  s.secure_mode = 0;
  d.lcd_brightness = 0;
  static constexpr std::uint16_t kPresets[kSolvanePresetCount] = {250, 300, 350, 400};
  static constexpr std::uint16_t kPresets2[kSolvanePresetCount] = {200, 250, 300, 350};
  for (int i = 0; i < kSolvanePresetCount; ++i) {
    s.iron_preset[i] = kPresets[i];
    s.iron_preset_2[i] = kPresets2[i];
  }
  s.preset_index = 0;
  s.preset_index_2 = 1;
  s.preset_mode = 0;
  SimReadings.solvane.iron_state = 1;
  SimReadings.solvane.iron_state_2 = 1;
}

constexpr kit::ScreenRoutine kScreens[] = {StandartScreen, SimpleScreen,  AnalogWaveScreen,
                                           ArcMeterScreen, DigitalScreen, WaveTableScreen};

void RunNextRoutine(RoutineCursor& cursor) {
  kit::RunScreenThenMenu(cursor, {.screens = kScreens, .menu = SettingsMenu});
}

// The menu's row is the one piece of screen state that outlives a visit;
// every screen resets the rest as it is drawn.
void ResetScreenState() { menu_row = 0; }

}  // namespace
}  // namespace solvane

const DeviceProfile& SolvaneProfile() {
  static const DeviceProfile profile{
      .name = "Solvane",
      .lcd_width = 320,
      .lcd_height = 240,
      .runs_device_init = true,
      .leave_request = &solvane::solvane_leave_request,
      .set_start_values = solvane::SetStartValues,
      .run_next_routine = solvane::RunNextRoutine,
      .reset_state = solvane::ResetScreenState,
  };
  return profile;
}
