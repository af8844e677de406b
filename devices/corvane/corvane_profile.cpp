#include "devices/corvane/corvane_profile.h"

#include "devices/common/page_keys.h"
#include "devices/corvane/screens.h"
#include "devices/corvane/sim_inputs.h"
#include "runtime/device_status.h"
#include "runtime/shown_screen.h"

namespace corvane {
namespace {

// The short killer's set points, which this device sets as well.
void SetStartValues() {
  DeviceStatus.set_millivolts = 5000;
  DeviceStatus.set_milliamps = 6000;
}

// The monitor returns only when the task is stopped or restarted.
void RunNextRoutine(RoutineCursor& cursor) {
  ShowingScreen(0);
  cursor.last_result = PortMonitorScreen();
}

}  // namespace
}  // namespace corvane

const DeviceProfile& CorvaneProfile() {
  static const DeviceProfile profile{
      .name = "Corvane",
      .lcd_width = 320,
      .lcd_height = 240,
      .runs_device_init = true,
      .leave_request = &DeviceStatus.restart_request,
      .set_start_values = corvane::SetStartValues,
      .run_next_routine = corvane::RunNextRoutine,
  };
  return profile;
}

namespace corvane {
namespace {

PageLayout PageLayoutOf() { return kit::SingleKnobLayout(189, {1088, 1089, 1090}); }

}  // namespace

const Instrument kInstrument{
    .render_name = "corvane",
    .page_title = "Corvane",
    .nav = {1008, 145, "Corvane", "Corvane"},
    .nav_highlight = true,
    .profile = CorvaneProfile,
    .page_layout = PageLayoutOf,
    .select_screen = nullptr,
    .inputs = SimInputs,
    .events = SimEvents,
    .summary_english = "Bench monitor of six ports",
    .summary_chinese = "六路端口监视器",
};

}  // namespace corvane
