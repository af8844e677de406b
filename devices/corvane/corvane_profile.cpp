#include "devices/corvane/corvane_profile.h"

#include "devices/common/placeholder_screen.h"
#include "runtime/device_status.h"

namespace corvane {
namespace {

constexpr std::uint16_t kAccent = 0x07E0;

void RunNextRoutine(RoutineCursor&) { kit::RunPlaceholderScreen(kAccent); }

}  // namespace
}  // namespace corvane

const DeviceProfile& CorvaneProfile() {
  static const DeviceProfile profile{
    .name = "Corvane",
    .lcd_width = 320,
    .lcd_height = 240,
    .runs_device_init = true,
    .leave_request = &DeviceStatus.restart_request,
    .run_next_routine = corvane::RunNextRoutine,
  };
  return profile;
}
