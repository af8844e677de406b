#include "devices/solvane/solvane_profile.h"

#include "devices/common/placeholder_screen.h"

namespace solvane {
namespace {

LeaveRequest solvane_leave_request{0};

constexpr std::uint16_t kAccent = 0x041F;

void RunNextRoutine(RoutineCursor&) { kit::RunPlaceholderScreen(kAccent); }

}  // namespace
}  // namespace solvane

const DeviceProfile& SolvaneProfile() {
  static const DeviceProfile profile{
    .name = "Solvane",
    .lcd_width = 320,
    .lcd_height = 240,
    .runs_device_init = true,
    .leave_request = &solvane::solvane_leave_request,
    .run_next_routine = solvane::RunNextRoutine,
  };
  return profile;
}
