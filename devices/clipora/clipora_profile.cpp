#include "devices/clipora/clipora_profile.h"

#include "devices/common/placeholder_screen.h"

namespace clipora {
namespace {

LeaveRequest clipora_leave_request{0};

constexpr std::uint16_t kAccent = 0x07FF;

void RunNextRoutine(RoutineCursor&) { kit::RunPlaceholderScreen(kAccent); }

}  // namespace
}  // namespace clipora

const DeviceProfile& CliporaProfile() {
  static const DeviceProfile profile{
    .name = "Clipora",
    .lcd_width = 240,
    .lcd_height = 320,
    .runs_device_init = false,
    .leave_request = &clipora::clipora_leave_request,
    .run_next_routine = clipora::RunNextRoutine,
  };
  return profile;
}
