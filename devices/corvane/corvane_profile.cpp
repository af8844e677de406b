#include "devices/corvane/corvane_profile.h"

#include "devices/placeholder_screen.h"
#include "runtime/device_status.h"

namespace {

constexpr std::uint16_t kAccent = 0x07E0;

// The bench monitor's leave request lives in the status record, which
// profiles cannot point at; clearing it here keeps the rule that every
// task starts with its own request cleared.
void SetStartValues() { DeviceStatus.restart_request = 0; }

void RunNextRoutine(RoutineCursor&) { RunPlaceholderScreen(kAccent); }

}  // namespace

const DeviceProfile& CorvaneProfile() {
  static const DeviceProfile profile{
    .name = "Corvane",
    .lcd_width = 320,
    .lcd_height = 240,
    .runs_device_init = true,
    .set_start_values = SetStartValues,
    .run_next_routine = RunNextRoutine,
  };
  return profile;
}
