#include "devices/shuntex/shuntex_profile.h"

#include "devices/common/placeholder_screen.h"

namespace shuntex {
namespace {

LeaveRequest shuntex_leave_request{0};

constexpr std::uint16_t kAccent = 0xF81F;

void RunNextRoutine(RoutineCursor&) { kit::RunPlaceholderScreen(kAccent); }

}  // namespace
}  // namespace shuntex

const DeviceProfile& ShuntexProfile() {
  static const DeviceProfile profile{
    .name = "Shuntex",
    .lcd_width = 320,
    .lcd_height = 240,
    .runs_device_init = true,
    .leave_request = &shuntex::shuntex_leave_request,
    .run_next_routine = shuntex::RunNextRoutine,
  };
  return profile;
}
