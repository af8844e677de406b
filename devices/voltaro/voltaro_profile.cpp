/*
 * Describes the supply to the rest of the program: its task, its page and its registry entry. The
 * task calls RunNextRoutine through the profile, which alternates between a chosen screen and what
 * follows it, normally the settings menu. ResetScreenState clears the state those screens keep in
 * globals.
 */
#include "devices/voltaro/voltaro_profile.h"

#include "devices/common/page_keys.h"
#include "devices/common/screen_then_menu.h"
#include "devices/voltaro/dial.h"
#include "devices/voltaro/gauges.h"
#include "devices/voltaro/menu_model.h"
#include "devices/voltaro/presets_model.h"
#include "devices/voltaro/reading_cache.h"
#include "devices/voltaro/screens.h"
#include "devices/voltaro/sim_inputs.h"
#include "devices/voltaro/start_values.h"
#include "devices/voltaro/trace.h"
#include "runtime/device_init.h"
#include "runtime/task_flags.h"

namespace voltaro {
namespace {

// The order follows the screen index used in supply_routines.cpp, so the start value 5 stands for
// the digital screen. Reordering the list would change what stored choices mean.
constexpr kit::ScreenRoutine kScreens[] = {StandardScreen, CarModeScreen, CurveScreen,
                                           EnergyScreen,   PresetsScreen, DigitalScreen};
constexpr int kPresetsRequested = 2;

// The beep confirms leaving the menu; a task being stopped leaves silently.
int MenuThenBeep() {
  const int result = SettingsMenu();
  if (TaskRunning()) DeviceBeep(100, 100, 1);
  return result;
}

// A screen that returns 2 leads to the presets instead of the menu, and so without the confirming
// beep.
kit::ScreenRoutine AfterScreen(int screen_result) {
  return screen_result == kPresetsRequested ? PresetsScreen : MenuThenBeep;
}

void RunNextRoutine(RoutineCursor& cursor) {
  kit::RunScreenThenMenu(cursor, {.screens = kScreens, .menu = MenuThenBeep, .after_screen = AfterScreen});
}

// The screen state that outlives a task run. The needles and the presets'
// selection are also set afresh whenever their screens are drawn.
void ResetScreenState() {
  // These objects live outside any one task run. Without the reset, the cursor and selection would
  // carry over, and the drawing code would compare with or erase things a new run has not drawn
  // yet.
  MenuState = kit::ItemCursor{};
  PresetsState = SupplyPresetsState{};
  ReadingCache.Forget();
  CcCvIndicator.Forget();
  VoltageTrace.Forget();
  CurrentTrace.Forget();
  ForgetDialNeedle();
  ForgetGaugeNeedles();
}

}  // namespace
}  // namespace voltaro

const DeviceProfile& VoltaroProfile() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const DeviceProfile profile{
      .name = "Voltaro",
      .lcd_width = 480,
      .lcd_height = 320,
      .runs_device_init = false,
      .set_start_values = voltaro::SetStartValues,
      .run_next_routine = voltaro::RunNextRoutine,
      .reset_state = voltaro::ResetScreenState,
  };
  return profile;
}

namespace voltaro {
namespace {

PageLayout PageLayoutOf() {
  PageLayout layout{.template_number = 154,
                    .background = PageBackground::kWhite,
                    .bezel = kit::FramedLcdBezel(),
                    .lcd_origin = {20, 10}};
  // Controls 1060 and 1061 here, and 1064 to 1066 below, are the ones SetStartValues shows for
  // variant 2 and hides for the others. The ids must stay the same in both places.
  kit::AddFunctionKeyRow(layout.keys, {1058, 1059, 1060, 1061}, 171, true);
  kit::AddTwoKnobs(layout.keys, {1065, 1064, 1066}, {1068, 1067, 1069}, true);
  return layout;
}

}  // namespace

// The profile, layout, inputs and events are given as functions, so defining this entry does not
// itself build them.
const Instrument kInstrument{
    .render_name = "voltaro",
    .page_title = "Voltaro",
    .nav = {1004, 149, "Voltaro", "Voltaro电源"},
    .nav_highlight = true,
    .profile = VoltaroProfile,
    .page_layout = PageLayoutOf,
    .select_screen = nullptr,
    .inputs = SimInputs,
    .events = SimEvents,
    .summary_english = "DC power supply, 30 V and 6 A, two USB outputs",
    .summary_chinese = "直流稳压电源，30 V 6 A，两路 USB 输出",
};

}  // namespace voltaro
