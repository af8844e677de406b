/*
 * Describes the Calidor to the shared device code: a profile with its LCD size, start values,
 * state reset and screen routines, and an instrument entry with its page layout, inputs and texts.
 * RunNextRoutine passes the caller's cursor on to the shared screen-then-menu code, together with
 * the screen table and a menu wrapper that lets a service request override the menu's choice.
 */
#include "devices/calidor/calidor_profile.h"

#include "devices/calidor/screen_state.h"
#include "devices/calidor/screens.h"
#include "devices/calidor/sim_inputs.h"
#include "devices/calidor/start_values.h"
#include "devices/common/page_keys.h"
#include "devices/common/screen_then_menu.h"
#include "runtime/device_status.h"
#include "runtime/sim_readings.h"

namespace calidor {
namespace {

LeaveRequest calidor_leave_request{0};

// The menu decides the next screen through `screen_index`; a service screen
// the station asked for meanwhile takes its place as the menu closes.
int MenuThenServiceRequest() {
  // The menu has to run first: a service screen stored before it could be overwritten by the
  // menu's own choice.
  const int result = SettingsMenu();
  // Taking and clearing in one atomic step serves a request once and loses none that arrives in
  // between; 0 means no request.
  if (const std::uint16_t service = SimReadings.calidor.service_screen.exchange(0); service != 0) {
    DeviceStatus.screen_index = service;
  }
  return result;
}

constexpr kit::ScreenRoutine kScreens[] = {StandardScreen, SimpleScreen, CurveScreen, PowerOffScreen, FactoryScreen};

void RunNextRoutine(RoutineCursor& cursor) {
  kit::RunScreenThenMenu(cursor, {.screens = kScreens, .menu = MenuThenServiceRequest});
}

}  // namespace
}  // namespace calidor

const DeviceProfile& CalidorProfile() {
  // Built on the first call and kept from then on, so the reference stays valid and callers need
  // not care about static initialisation order.
  static const DeviceProfile profile{
      .name = "Calidor",
      .lcd_width = 480,
      .lcd_height = 320,
      .runs_device_init = false,
      .leave_request = &calidor::calidor_leave_request,
      .set_start_values = calidor::SetStartValues,
      .run_next_routine = calidor::RunNextRoutine,
      .reset_state = calidor::ResetScreenState,
  };
  return profile;
}

namespace calidor {
namespace {

// No hold codes: the station's long presses come from the keyboard.
PageLayout PageLayoutOf() {
  PageLayout layout{.template_number = 153,
                    .background = PageBackground::kDialog,
                    .bezel = kit::FramedLcdBezel(),
                    .lcd_origin = {20, 10}};
  kit::AddFunctionKeyRow(layout.keys, {1017, 1018, 1019, 1020}, 176, false);
  kit::AddTwoKnobs(layout.keys, {1091, 1092, 1093}, {1094, 1095, 1096}, false);
  return layout;
}

}  // namespace

const Instrument kInstrument{
    .render_name = "calidor",
    .page_title = "Calidor",
    .nav = {1006, 147, "Calidor", "热风焊枪"},
    .nav_highlight = false,
    .profile = CalidorProfile,
    .page_layout = PageLayoutOf,
    .select_screen = nullptr,
    .inputs = SimInputs,
    .events = SimEvents,
    .summary_english = "Hot-air rework station",
    .summary_chinese = "热风返修台",
};

}  // namespace calidor
