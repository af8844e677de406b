/*
 * Runs a paged settings menu on top of `RunScreenLoop`. `RunSmallMenu` publishes the menu through
 * `shown`, the loop calls `Draw` once, and `HandleKey` then looks up each key in the menu's table
 * and moves the cursor or changes a value. The instrument's callbacks do the painting; the code
 * here decides which of them to call, so that a small change repaints little.
 */
#include "devices/common/small_menu.h"

#include <cstring>

#include "devices/common/screen_loop.h"
#include "runtime/lcd_target.h"

namespace kit {

namespace {

// The menu on screen. The loop's callbacks take no context, and one task
// runs at a time.
const SmallMenu* shown = nullptr;

int PageOf(const SmallMenu& menu, int row) { return row / menu.rows_per_page; }

// With 12 rows, 5 to a page and the cursor on row 11, `first` is 10 and `end` 12, so two rows are
// drawn and `clear_from(12)` wipes the three places left from the page before.
void DrawPage(const SmallMenu& menu) {
  const int first = PageOf(menu, menu.cursor->row) * menu.rows_per_page;
  const int end = first + menu.rows_per_page < menu.row_count ? first + menu.rows_per_page : menu.row_count;
  for (int row = first; row < end; ++row) menu.draw_row(row);
  if (end - first < menu.rows_per_page && menu.clear_from != nullptr) menu.clear_from(end);
  if (menu.draw_selection_note != nullptr) menu.draw_selection_note();
}

void Draw() {
  shown->draw_frame();
  DrawPage(*shown);
}

// Expects the cursor to have moved already. Within a page, the old row is redrawn to lose its
// highlight and the new one to gain it.
void RedrawMove(const SmallMenu& menu, int old_row) {
  if (PageOf(menu, old_row) != PageOf(menu, menu.cursor->row)) {
    DrawPage(menu);
    return;
  }
  menu.draw_row(old_row);
  menu.draw_row(menu.cursor->row);
  if (menu.draw_selection_note != nullptr) menu.draw_selection_note();
}

int ChangeValue(const SmallMenu& menu, int direction) {
  switch (menu.change(menu.cursor->row, direction)) {
    case SmallMenuRedraw::kNothing: break;
    case SmallMenuRedraw::kRow: menu.draw_row(menu.cursor->row); break;
    case SmallMenuRedraw::kWholeMenu: Draw(); break;
    case SmallMenuRedraw::kLeave: return menu.leave_result;
  }
  return kStayOnScreen;
}

const SmallMenuKey* FindKey(const SmallMenu& menu, std::uint8_t code) {
  for (const SmallMenuKey& key : menu.keys) {
    if (key.code == code) return &key;
  }
  return nullptr;
}

int HandleKey(std::uint8_t code) {
  const SmallMenu& menu = *shown;
  // 0 means an empty queue and is turned away before the lookup, so no table entry can match it.
  const SmallMenuKey* key = code == 0 ? nullptr : FindKey(menu, code);
  if (key == nullptr) return kStayOnScreen;
  if (key->sound != nullptr) key->sound();
  ItemCursor& cursor = *menu.cursor;
  // Saved first, because the step functions change the cursor in place.
  const int old_row = cursor.row;
  const int last_row = menu.row_count - 1;
  switch (key->action) {
    case SmallMenuAction::kLeave: return key->result;
    case SmallMenuAction::kItem:
      StepItem(cursor, last_row, menu.item_end);
      RedrawMove(menu, old_row);
      break;
    case SmallMenuAction::kNext:
      if (CursorDown(cursor, last_row)) RedrawMove(menu, old_row);
      break;
    case SmallMenuAction::kPrevious:
      if (CursorUp(cursor)) RedrawMove(menu, old_row);
      break;
    case SmallMenuAction::kIncrease: return ChangeValue(menu, +1);
    case SmallMenuAction::kDecrease: return ChangeValue(menu, -1);
  }
  return kStayOnScreen;
}

}  // namespace

int RunSmallMenu(const SmallMenu& menu) {
  // Set before the loop starts, since its first act is to call `Draw`. `menu` must outlive the
  // loop.
  shown = &menu;
  return RunScreenLoop({.draw = Draw, .clock = menu.clock, .handle_key = HandleKey, .drain_keys_on_entry = true});
}

void DrawMenuFooterBand(int width, int height) {
  static constexpr std::uint16_t kShades[3] = {0x0042, 0x0083, 0x00C5};
  const auto u16 = [](int v) { return static_cast<std::uint16_t>(v); };
  // For height 240, the shades fill rows 210 to 212 and, mirrored, 239 to 237; the band takes 213
  // to 236.
  const int top = height - 30;
  for (int i = 0; i < 3; ++i) {
    LcdHLine(0, u16(top + i), u16(width), kShades[i]);
    LcdHLine(0, u16(height - 1 - i), u16(width), kShades[i]);
  }
  LcdFillRect(0, u16(top + 3), u16(width), 24, kMenuFooterBand);
}

// Four characters with `right` 230 start at 198 and fill up to column 229.
std::uint16_t RightAlignedX(int right, const char* text) {
  return static_cast<std::uint16_t>(right - 8 * static_cast<int>(std::strlen(text)));
}

}  // namespace kit
