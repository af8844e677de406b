#include "devices/calidor/calidor_profile.h"

#include "devices/placeholder_screen.h"

namespace {

LeaveRequest calidor_leave_request{0};

constexpr std::uint16_t kAccent = 0xF800;

void RunNextRoutine(RoutineCursor&) { RunPlaceholderScreen(kAccent); }

}  // namespace

const DeviceProfile& CalidorProfile() {
  static const DeviceProfile profile{
    .name = "Calidor",
    .lcd_width = 480,
    .lcd_height = 320,
    .runs_device_init = false,
    .leave_request = &calidor_leave_request,
    .run_next_routine = RunNextRoutine,
  };
  return profile;
}
