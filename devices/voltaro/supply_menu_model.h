#pragma once

#include <cstdint>

#include "devices/common/item_cursor.h"

namespace voltaro {

// The "User Setup" menu without its drawing: where the cursor is, which way
// the "Item" key moves it, and what each row's value change does. Refusals
// sound the short beep themselves.

inline constexpr int kMenuRows = 6;           // the last one, the version, is never under the cursor
inline constexpr int kMenuLastCursorRow = 4;

enum MenuRow : int { kMenuLanguage, kMenuUserUi, kMenuBrightness, kMenuPowerControl, kMenuBeep, kMenuVersion };

// Kept for the whole run: the menu opens where it was left.
extern kit::ItemCursor MenuState;

// "Item" (after a short beep): one row on in the current direction; going
// down it stays on the last row and turns.
void MenuItemStep(kit::ItemCursor& state);
// The knob: false (after a short beep) when already at the end.
bool MenuCursorDown(kit::ItemCursor& state);
bool MenuCursorUp(kit::ItemCursor& state);

enum class MenuRedraw { kNothing, kRow, kWholeMenu };
MenuRedraw ChangeMenuValue(int row, int direction);

// The values as the rows show them; a choice out of range falls back to the
// first one and is stored that way.
std::uint16_t ShownScreenIndex();
std::uint16_t ShownPowerControl();

}  // namespace voltaro
