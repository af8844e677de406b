#pragma once

#include <cstdint>

#include "devices/common/large_menu.h"

namespace calidor {

// The "User Setup" rows without their drawing.
enum SettingsRow : int { kRowLanguage, kRowBrightness, kRowSleep, kRowBeep, kRowHose, kRowScreen, kRowVersion };

// "Item" bounces between the first and the GUI row, silently; the version
// row is never under the cursor.
inline constexpr kit::MenuNavigation kSettingsNavigation{
    .last_cursor_row = kRowScreen, .item_end = kit::ItemEnd::kBounce, .item_beeps = false};

// A value change, +1 for "INC" and -1 for "DEC". Every row clamps at its
// ends without a beep; the two-way rows toggle.
kit::MenuRedraw ChangeSetting(int row, int direction);

// The values as the rows show them; a choice out of range is first put back
// to the first one.
std::uint16_t ShownBrightness();
std::uint16_t ShownSleep();
std::uint16_t ShownBeep();
std::uint16_t ShownHose();
std::uint16_t ShownScreen();

}  // namespace calidor
