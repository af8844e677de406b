#pragma once

#include <cstdint>

#include "devices/common/item_cursor.h"

namespace clipora {

// The "User Setup" menu without its drawing: the selected row, the way the
// "ITEM" key moves it, and what "Modi" does to each row's value.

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

// "ITEM": ping-pong over the rows, turning at both ends.
void MenuItemStep(kit::ItemCursor& state);

enum class MenuRedraw { kRow, kWholeMenu };
// "Modi" on a row; rows without a value change nothing.
MenuRedraw ModifyMenuRow(int row);

// A row's value as shown: empty for rows without one; the "Beep Set" row
// shows the speaker instead.
struct RowValue {
  char text[24];
};
RowValue MenuRowValue(int row);

}  // namespace clipora
