/*
 * Describes the settings menu as constant tables and hands them to the kit's large-menu runner.
 * Choice and percentage rows name the function that reads their value, keys map to actions, and
 * value changes go through ChangeMenuValue. That function picks the setting by row number, so the
 * rows must stay in step with its cases.
 */
#include "devices/voltaro/bitmaps.h"
#include "devices/voltaro/images.h"
#include "devices/voltaro/menu_model.h"
#include "devices/voltaro/screens.h"
#include "gui/draw_state.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "gui_assets/voltaro_texts.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"

namespace voltaro {

namespace {

using kit::MenuAction;
using kit::MenuValue;

// Any non-zero setting counts as on and becomes 1, so the result is a valid choice number for the
// two beep states.
std::uint16_t BeepShown() { return DeviceStatus.beep_on != 0 ? 1 : 0; }
std::uint16_t BrightnessShown() { return DeviceStatus.lcd_brightness; }

// In the order of MenuRow.
const kit::MenuRow kRows[] = {
    {kTextMenuRows, MenuValue::kLanguage},
    {kTextMenuRows + 1, MenuValue::kChoice, kTextScreenNames, ShownScreenIndex},
    {kTextMenuRows + 2, MenuValue::kPercent, 0, BrightnessShown},
    {kTextMenuRows + 3, MenuValue::kChoice, kTextPowerChoices, ShownPowerControl},
    {kTextMenuRows + 4, MenuValue::kChoice, kTextBeepChoices, BeepShown},
    {kTextMenuRows + 5, MenuValue::kText, kTextVersion},
};

// "ADD+" on the third key and the second knob turned right.
const kit::MenuKey kKeys[] = {
    // clang-format off
    {KEY_FUN1, MenuAction::kQuit},          {KEY_FUN1_LONG, MenuAction::kQuit},
    {KEY_FUN2, MenuAction::kItem},          {KEY_FUN2_LONG, MenuAction::kItem},
    {KEY_KNOB1_RIGHT, MenuAction::kCursorDown}, {KEY_KNOB1_LEFT, MenuAction::kCursorUp},
    {KEY_FUN3, MenuAction::kIncrease},      {KEY_FUN3_LONG, MenuAction::kIncrease},
    {KEY_KNOB2_RIGHT, MenuAction::kIncrease}, {KEY_FUN4, MenuAction::kDecrease},
    {KEY_FUN4_LONG, MenuAction::kDecrease}, {KEY_KNOB2_LEFT, MenuAction::kDecrease},
    // clang-format on
};

// The arrows beside "ADD+" and "SUB-".
void DrawArrows() {
  // The ink is set beforehand because the bitmap calls take no colour. One bitmap serves both
  // arrows; the calls differ in x and in the last argument.
  GuiDrawState.ForeColor = palette::kSilver;
  GuiDrawBitmap(264, 296, kSupplyLeftArrowBitmap.data(), 1, 0);
  GuiDrawBitmap(384, 296, kSupplyLeftArrowBitmap.data(), 1, 1);
}

// The description is constant, but cursor points at MenuState, which is not. Two of the value
// readers, ShownScreenIndex and ShownPowerControl, can also write: they replace an out-of-range
// setting as they read it.
const kit::LargeMenu kMenu{
    .texts = kTexts,
    .title = kTextMenuTitle,
    .first_key_hint = kTextMenuKeys,
    .english_name = kTextEnglishName,
    .chinese_name = kTextChineseName,
    .rows = kRows,
    .navigation = kMenuNavigation,
    .keys = kKeys,
    .change = ChangeMenuValue,
    // Chinese first; the language in use is the greyed one.
    .language = {.english_x = 376, .chinese_x = 300, .in_use_ink = palette::kGrey, .other_ink = palette::kBlue},
    .row_look = {.clear_x = 200, .clear_width = 240, .value_on_cursor_paper = false},
    .title_icon = GearIcon,
    .hint_icons = {SupplyQuitIcon, SupplyItemIcon},
    .decorate = DrawArrows,
    .cursor = &MenuState,
};

}  // namespace

int SettingsMenu() { return kit::RunLargeMenu(kMenu); }

}  // namespace voltaro
