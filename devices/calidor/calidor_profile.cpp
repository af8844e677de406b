#include "devices/calidor/calidor_profile.h"

#include "devices/common/placeholder_screen.h"

namespace calidor {
namespace {

LeaveRequest calidor_leave_request{0};

constexpr std::uint16_t kAccent = 0xF800;

void RunNextRoutine(RoutineCursor&) { kit::RunPlaceholderScreen(kAccent); }

}  // namespace
}  // namespace calidor

const DeviceProfile& CalidorProfile() {
  static const DeviceProfile profile{
    .name = "Calidor",
    .lcd_width = 480,
    .lcd_height = 320,
    .runs_device_init = false,
    .leave_request = &calidor::calidor_leave_request,
    .run_next_routine = calidor::RunNextRoutine,
  };
  return profile;
}
