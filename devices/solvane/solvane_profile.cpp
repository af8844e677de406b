#include "devices/solvane/solvane_profile.h"

#include "devices/placeholder_screen.h"

namespace {

LeaveRequest solvane_leave_request{0};

constexpr std::uint16_t kAccent = 0x041F;

void RunNextRoutine(RoutineCursor&) { RunPlaceholderScreen(kAccent); }

}  // namespace

const DeviceProfile& SolvaneProfile() {
  static const DeviceProfile profile{
    .name = "Solvane",
    .lcd_width = 320,
    .lcd_height = 240,
    .runs_device_init = true,
    .leave_request = &solvane_leave_request,
    .run_next_routine = RunNextRoutine,
  };
  return profile;
}
