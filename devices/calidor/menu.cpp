#include "devices/calidor/images.h"
#include "devices/calidor/main_screen_keys.h"
#include "devices/calidor/menu_model.h"
#include "devices/calidor/screen_state.h"
#include "devices/calidor/screens.h"
#include "devices/common/large_menu.h"
#include "gui_assets/calidor_texts.h"
#include "runtime/key_codes.h"

namespace calidor {

namespace {

using kit::MenuAction;
using kit::MenuValue;

// In the order of SettingsRow.
const kit::MenuRow kRows[] = {
    {kTextMenuRows, MenuValue::kLanguage},
    {kTextMenuRows + 1, MenuValue::kPercent, 0, ShownBrightness},
    {kTextMenuRows + 2, MenuValue::kChoice, kTextSleepChoices, ShownSleep},
    {kTextMenuRows + 3, MenuValue::kChoice, kTextBeepChoices, ShownBeep},
    {kTextMenuRows + 4, MenuValue::kChoice, kTextHoseChoices, ShownHose},
    {kTextMenuRows + 5, MenuValue::kChoice, kTextScreenChoices, ShownScreen},
    {kTextMenuRows + 6, MenuValue::kText, kTextVersion},
};

// "DEC" on the third key and the second knob turned left, "INC" on the
// fourth and the knob turned right.
const kit::MenuKey kKeys[] = {
    {KEY_FUN1, MenuAction::kQuit},
    {KEY_FUN1_LONG, MenuAction::kQuit},
    {KEY_FUN2, MenuAction::kItem},
    {KEY_FUN2_LONG, MenuAction::kItem},
    {KEY_FUN3, MenuAction::kDecrease},
    {KEY_FUN3_LONG, MenuAction::kDecrease},
    {KEY_KNOB2_LEFT, MenuAction::kDecrease},
    {KEY_FUN4, MenuAction::kIncrease},
    {KEY_FUN4_LONG, MenuAction::kIncrease},
    {KEY_KNOB2_RIGHT, MenuAction::kIncrease},
    {KEY_KNOB1_RIGHT, MenuAction::kCursorDown},
    {KEY_KNOB1_LEFT, MenuAction::kCursorUp},
    {kEventToScreen, MenuAction::kToScreen},
};

const kit::LargeMenu kMenu{
    .texts = kTexts,
    .title = kTextMenuTitle,
    .first_key_hint = kTextMenuKeys,
    .english_name = kTextEnglishName,
    .chinese_name = kTextChineseName,
    .rows = kRows,
    .navigation = kSettingsNavigation,
    .keys = kKeys,
    .change = ChangeSetting,
    // English first; the language in use is the bright one, the other a grey
    // dark enough to read on the cursor's cyan as on white.
    .language = {.english_x = 300, .chinese_x = 376, .in_use_ink = 0x001F, .other_ink = 0x528A},
    // The whole selected row stands on the cursor's paper.
    .row_look = {.clear_x = 40, .clear_width = 400, .value_on_cursor_paper = true},
    .title_icon = CalidorMenuTitleIcon,
    .hint_icons = {CalidorMenuQuitIcon, CalidorMenuItemIcon},
    .cursor = &MenuCursor,
};

}  // namespace

int SettingsMenu() { return kit::RunLargeMenu(kMenu); }

}  // namespace calidor
