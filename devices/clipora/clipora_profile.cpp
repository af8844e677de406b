/*
 * Describes the Clipora instrument to the rest of the program: its panel size, start values,
 * screen routines and reset, and the page with its body picture and three keys. kInstrument ties
 * these together by function pointer, so the profile and the layout are built when they are asked
 * for.
 */
#include "devices/clipora/clipora_profile.h"

#include "devices/clipora/curves.h"
#include "devices/clipora/half_meter.h"
#include "devices/clipora/history.h"
#include "devices/clipora/round_meter.h"
#include "devices/clipora/screens.h"
#include "devices/clipora/sim_inputs.h"
#include "devices/common/screen_then_menu.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"

namespace clipora {
namespace {

// The profile keeps this object's address, so it must live as long as the profile does.
LeaveRequest clipora_leave_request{0};

void SetStartValues() {
  DeviceStatus.clipora.background_color = 0;
  DeviceStatus.screen_index = 0;
}

// The position is the value of screen_index: 0 standard, 1 simple, 2 analog meter. Reordering the
// entries changes what a stored index opens.
constexpr kit::ScreenRoutine kScreens[] = {StandardScreen, SimpleScreen, AnalogMeterScreen};

// The screen `screen_index` names (none for a value past the three), then
// the settings menu.
void RunNextRoutine(RoutineCursor& cursor) { kit::RunScreenThenMenu(cursor, {kScreens, SettingsMenu}); }

// The modules keep their state to themselves, so one that gains lasting state needs its reset
// called here.
void ResetState() {
  ResetStandardState();
  ResetMenuState();
  ForgetHalfMeterNeedle();
  ForgetRoundMeterNeedle();
  ForgetCurves();
  ResetClipHistory();
}

}  // namespace
}  // namespace clipora

const DeviceProfile& CliporaProfile() {
  // Built on the first call; later calls return a reference to the same object.
  static const DeviceProfile profile{
      .name = "Clipora",
      .lcd_width = 240,
      .lcd_height = 320,
      .runs_device_init = false,
      .leave_request = &clipora::clipora_leave_request,
      .set_start_values = clipora::SetStartValues,
      .run_next_routine = clipora::RunNextRoutine,
      .reset_state = clipora::ResetState,
  };
  return profile;
}

namespace clipora {
namespace {

// The instrument's body picture with a dark LCD window. Holding the first key
// opens the settings menu, which its click leaves.
PageLayout PageLayoutOf() {
  PageLayout layout{.template_number = 155,
                    .background = PageBackground::kWhite,
                    .bezel = {.image = 174, .window = {40, 60, 250, 330}, .window_colour = {32, 32, 32}},
                    .lcd_origin = {45, 67},
                    .hold_replaces_click = true};
  struct Key {
    int id;
    int x;
    const char* caption;
    std::uint8_t click;
    std::uint8_t hold;
  };
  // The keys are 43 units wide and 49 apart, which leaves a gap of 6 between them.
  static constexpr Key kKeys[] = {{1055, 24, "Fun1", KEY_FUN1, KEY_FUN1_LONG},
                                  {1056, 73, "Fun2", KEY_FUN2, KEY_FUN2_LONG},
                                  {1057, 122, "Fun3", KEY_FUN3, KEY_FUN3_LONG}};
  // The bound has to follow the number of entries in kKeys, and function_key counts from 1.
  for (int i = 0; i < 3; ++i) {
    const Key& k = kKeys[i];
    layout.keys.push_back({.control_id = k.id,
                           .rect = DialogUnitsRect(k.x, 225, 43, 39),
                           .image = 182,
                           .frame_width = 72,
                           .frame_height = 73,
                           .caption = k.caption,
                           .click_code = k.click,
                           .hold_code = k.hold,
                           .function_key = i + 1});
  }
  return layout;
}

}  // namespace

const Instrument kInstrument{
    .render_name = "clipora",
    .page_title = "Clipora",
    .nav = {1003, 145, "Clipora", "mini电源"},
    .nav_highlight = true,
    .profile = CliporaProfile,
    .page_layout = PageLayoutOf,
    .select_screen = nullptr,
    .inputs = SimInputs,
    .events = SimEvents,
    .summary_english = "Power clip that meters a supply cable",
    .summary_chinese = "串接在电源线上的功率计",
};

}  // namespace clipora
