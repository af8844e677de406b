#pragma once

namespace kit {

// The selected row of a settings menu and the way its "Item" key moves.
struct ItemCursor {
  int row = 0;
  bool upward = false;
};

// What the "Item" key does at the last row. At row 0 going up it always
// turns and selects row 1.
enum class ItemEnd {
  kStayOnLastRow,  // turns upward and keeps the last row selected
  kBounce,         // turns upward and selects the row before it
};

// The "Item" key: one row on in the current direction, turning at the ends.
void StepItem(ItemCursor& cursor, int last_row, ItemEnd end);

// The knob: one row down or up; false, moving nothing, at the end.
bool CursorDown(ItemCursor& cursor, int last_row);
bool CursorUp(ItemCursor& cursor);

}  // namespace kit
