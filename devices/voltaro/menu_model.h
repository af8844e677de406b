#pragma once

#include <cstdint>

#include "devices/common/item_cursor.h"
#include "devices/common/large_menu.h"

namespace voltaro {

// The "User Setup" menu without its drawing: how the cursor moves and what
// each row's value change does. Refusals sound the short beep themselves.

enum MenuRow : int { kMenuLanguage, kMenuUserUi, kMenuBrightness, kMenuPowerControl, kMenuBeep, kMenuVersion };

// "Item" beeps on every press and, going down, stays on the last row and
// turns; the version row is never under the cursor.
inline constexpr kit::MenuNavigation kMenuNavigation{
    .last_cursor_row = kMenuBeep, .item_end = kit::ItemEnd::kStayOnLastRow, .item_beeps = true};

// Kept for the whole run: the menu opens where it was left.
extern kit::ItemCursor MenuState;

using kit::MenuRedraw;
MenuRedraw ChangeMenuValue(int row, int direction);

// The values as the rows show them; a choice out of range falls back to the
// first one and is stored that way.
std::uint16_t ShownScreenIndex();
std::uint16_t ShownPowerControl();

}  // namespace voltaro
