/*
 * Ties the station's screens, start values, keys and texts together for the simulator.
 * SolvaneProfile supplies the functions that set the start values, run the next routine and reset
 * the screens' memory, while kInstrument describes the station's page and refers to that profile.
 * The start values go into the shared DeviceStatus and SimReadings records, which the screens and
 * the set-point rules read.
 */
#include "devices/solvane/solvane_profile.h"

#include <array>

#include "devices/common/screen_then_menu.h"
#include "devices/solvane/dual_screen.h"
#include "devices/solvane/menu_model.h"
#include "devices/solvane/screens.h"
#include "devices/solvane/sim_inputs.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/sim_readings.h"

namespace solvane {
namespace {

LeaveRequest solvane_leave_request{0};

// The set-points are given directly and do not follow the presets: iron_set starts at 300 although
// preset_index 0 selects 250. It becomes a preset's value once MoveSetPoint walks the presets.
// temp_step has to stay above 0, or the step keys find no move. iron_set_2 starts at max_temp, so
// MovedSetPoint would not raise it.
void SetStartValues() {
  DeviceStatusRecord& d = DeviceStatus;
  SolvaneSettings& s = d.solvane;
  d.language = 1;
  d.screen_index = 4;
  s.iron_set = 300;
  s.iron_set_2 = 500;
  s.heat_speed = 0;
  s.temp_step = 20;
  s.max_temp = 500;
  s.min_temp = 100;
  s.temp_save = 0;
  s.sleep_delay = 0;
  s.sleep_temp = 0;
  s.hibernate_delay = 0;
  s.secure_mode = 0;
  d.lcd_brightness = 0;
  static constexpr std::uint16_t kPresets[kSolvanePresetCount] = {250, 300, 350, 400};
  static constexpr std::uint16_t kPresets2[kSolvanePresetCount] = {200, 250, 300, 350};
  for (int i = 0; i < kSolvanePresetCount; ++i) {
    s.iron_preset[i] = kPresets[i];
    s.iron_preset_2[i] = kPresets2[i];
  }
  s.preset_index = 0;
  s.preset_index_2 = 1;
  s.preset_mode = 0;
  SimReadings.solvane.iron_state = 1;
  SimReadings.solvane.iron_state_2 = 1;
}

// The settings menu is not in this list, because RunNextRoutine passes it separately.
constexpr kit::ScreenRoutine kScreens[] = {StandardScreen, SimpleScreen,  AnalogWaveScreen,
                                           ArcMeterScreen, DigitalScreen, WaveTableScreen};

void RunNextRoutine(RoutineCursor& cursor) {
  kit::RunScreenThenMenu(cursor, {.screens = kScreens, .menu = SettingsMenu});
}

// Screens also start their drawing afresh as they are drawn; this puts back
// what they keep between visits as well, such as the menu's row.
void ResetScreenState() {
  // Assigning a new ItemCursor drops the menu row kept from an earlier visit.
  menu_cursor = kit::ItemCursor{};
  ResetStandardScreen();
  ResetSimpleScreen();
  ResetDualScreen();
  ResetArcMeterScreen();
  ResetWaveTableScreen();
  ResetScreensaver();
}

}  // namespace
}  // namespace solvane

// The profile is built on the first call and the same object is returned from then on, so
// references to it stay valid. It holds the address of solvane_leave_request, which therefore
// needs static storage.
const DeviceProfile& SolvaneProfile() {
  static const DeviceProfile profile{
      .name = "Solvane",
      .lcd_width = 320,
      .lcd_height = 240,
      .runs_device_init = true,
      .leave_request = &solvane::solvane_leave_request,
      .set_start_values = solvane::SetStartValues,
      .run_next_routine = solvane::RunNextRoutine,
      .reset_state = solvane::ResetScreenState,
  };
  return profile;
}

namespace solvane {
namespace {

// Six dark keys in two rows on the dialog colour, all with hold codes.
PageLayout PageLayoutOf() {
  // One key of the page. x and y are dialog units, converted by DialogUnitsRect below with a
  // common size of 46 by 31; the columns are 59 units apart and the rows 43.
  struct Key {
    int control_id;
    int x;
    int y;
    int image;
    int frame_width;
    std::uint8_t click;
    std::uint8_t hold;
    int number;  // the station's own key number, also its F-key
  };
  static constexpr Key kKeys[] = {
      // clang-format off
      {1055, 32, 180, 178, 52, KEY_FUN3, KEY_FUN3_LONG, 3},  // upper left
      {1051, 91, 180, 180, 66, KEY_FUN1, KEY_FUN1_LONG, 1},  // upper middle
      {1053, 150, 180, 176, 52, KEY_FUN5, KEY_FUN5_LONG, 5},  // upper right
      {1056, 32, 223, 179, 52, KEY_FUN4, KEY_FUN4_LONG, 4},  // lower left
      {1052, 91, 223, 181, 66, KEY_FUN2, KEY_FUN2_LONG, 2},  // lower middle
      {1054, 150, 223, 177, 52, KEY_FUN6, KEY_FUN6_LONG, 6},  // lower right
      // clang-format on
  };
  // The window leaves a 5-pixel margin around the 320 x 240 display: it starts at 35 where the
  // display starts at 40, and measures 330 by 250.
  PageLayout page{.template_number = 152,
                  .background = PageBackground::kDialog,
                  .bezel = {.window = {35, 35, 330, 250}, .window_colour = {32, 32, 32}},
                  .lcd_origin = {40, 40},
                  .group_frames = true};
  for (const Key& k : kKeys) {
    page.keys.push_back({.control_id = k.control_id,
                         .rect = DialogUnitsRect(k.x, k.y, 46, 31),
                         .image = k.image,
                         .frame_width = k.frame_width,
                         .frame_height = 0,
                         .click_code = k.click,
                         .hold_code = k.hold,
                         .function_key = k.number});
  }
  return page;
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be local to its source file. Profile, layout, inputs and events are given
// as functions, so none of them is called while this object is being initialised.
const Instrument kInstrument{
    .render_name = "solvane",
    .page_title = "Solvane",
    .nav = {1005, 148, "Solvane", "智能焊台"},
    .nav_highlight = true,
    .profile = SolvaneProfile,
    .page_layout = PageLayoutOf,
    .select_screen = nullptr,
    .inputs = SimInputs,
    .events = SimEvents,
    .summary_english = "Two-channel soldering station",
    .summary_chinese = "双通道智能焊台",
};

}  // namespace solvane
