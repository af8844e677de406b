#pragma once

#include <cstdint>

#include "devices/common/item_cursor.h"
#include "devices/common/small_menu.h"

namespace clipora {

// The "User Setup" menu without its drawing: the selected row and what
// "Modi" does to each row's value.

inline constexpr int kMenuRows = 10;

enum MenuRow : int {
  kRowLanguage,
  kRowProtect,
  kRowBrightness,
  kRowRotation,
  kRowMeterScale,
  kRowBackground,
  kRowBeep,
  kRowBoxNumber,
  kRowVersion,
  kRowHelp,
};

// Kept for the whole run: the menu opens where it was left.
extern kit::ItemCursor MenuState;

// "Modi" on a row (direction is always +1); rows without a value change
// nothing but are drawn again.
kit::SmallMenuRedraw ModifyMenuRow(int row, int direction);

// A row's value as shown: empty for rows without one; the "Beep Set" row
// shows the speaker instead.
kit::MenuValueText MenuRowValue(int row);

}  // namespace clipora
