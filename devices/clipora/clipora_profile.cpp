#include "devices/clipora/clipora_profile.h"

#include "devices/clipora/clip_screens.h"
#include "devices/common/screen_then_menu.h"
#include "runtime/device_status.h"

namespace clipora {
namespace {

LeaveRequest clipora_leave_request{0};

void SetStartValues() {
  DeviceStatus.clipora.background_color = 0;
  DeviceStatus.screen_index = 0;
}

constexpr kit::ScreenRoutine kScreens[] = {ScreenStandart, ScreenSimple, ScreenAnalogMeter};

// The screen `screen_index` names (none for a value past the three), then
// the settings menu.
void RunNextRoutine(RoutineCursor& cursor) { kit::RunScreenThenMenu(cursor, {kScreens, ClipMenu}); }

void ResetState() {
  ResetStandartState();
  ResetMenuState();
}

}  // namespace
}  // namespace clipora

const DeviceProfile& CliporaProfile() {
  static const DeviceProfile profile{
      .name = "Clipora",
      .lcd_width = 240,
      .lcd_height = 320,
      .runs_device_init = false,
      .leave_request = &clipora::clipora_leave_request,
      .set_start_values = clipora::SetStartValues,
      .run_next_routine = clipora::RunNextRoutine,
      .reset_state = clipora::ResetState,
  };
  return profile;
}
