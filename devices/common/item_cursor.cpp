/*
 * Moves a row cursor in two ways: StepItem sweeps to and fro by a remembered direction, while the
 * knob's moves stop at the ends and leave that direction alone.
 */
#include "devices/common/item_cursor.h"

namespace kit {

void StepItem(ItemCursor& cursor, int last_row, ItemEnd end) {
  if (!cursor.upward) {
    if (cursor.row < last_row) {
      ++cursor.row;
      return;
    }
    cursor.upward = true;
    // With last_row 6, a bounce goes straight to row 5; otherwise this press only turns.
    if (end == ItemEnd::kBounce) cursor.row = last_row - 1;
    return;
  }
  if (cursor.row > 0) {
    --cursor.row;
    return;
  }
  cursor.row = 1;
  cursor.upward = false;
}

bool CursorDown(ItemCursor& cursor, int last_row) {
  if (cursor.row >= last_row) return false;
  ++cursor.row;
  return true;
}

bool CursorUp(ItemCursor& cursor) {
  if (cursor.row <= 0) return false;
  --cursor.row;
  return true;
}

}  // namespace kit
