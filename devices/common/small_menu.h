#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "devices/common/clock.h"
#include "devices/common/item_cursor.h"

namespace kit {

// The settings menu of the 240 x 320 and 320 x 240 instruments: rows of
// label and value under a cursor, shown a page at a time, run by a table of
// keys. Each instrument draws its own frame and rows and keeps its own row
// values; moving the cursor, changing a value and redrawing only what
// changed are the same for all.

enum class SmallMenuRedraw : std::uint8_t {
  kNothing,
  kRow,        // the selected row
  kWholeMenu,  // frame and page, as after a change of language
  kLeave,      // the row is a way out: the menu returns `leave_result`
};

enum class SmallMenuAction : std::uint8_t {
  kLeave,     // returns the key's `result`
  kItem,      // "Item": one row on, turning at the ends
  kNext,      // one row down; nothing at the last
  kPrevious,  // one row up; nothing at the first
  kIncrease,
  kDecrease,
};

struct SmallMenuKey {
  std::uint8_t code;
  SmallMenuAction action;
  int result = 0;
  void (*sound)() = nullptr;  // before the action
};

// A row's value as the menu shows it, right-aligned by the row.
struct MenuValueText {
  char text[24];
};

struct SmallMenu {
  int row_count;
  int rows_per_page;
  ItemEnd item_end = ItemEnd::kBounce;  // what "Item" does at the last row
  std::span<const SmallMenuKey> keys;
  void (*draw_frame)();       // everything but the rows
  void (*draw_row)(int row);  // selected or not by `cursor`
  // The value change of the selected row, +1 or -1; says what to redraw.
  SmallMenuRedraw (*change)(int row, int direction);
  int leave_result = 0;
  // Clears the places of a short page from the one of `row` on; may be null.
  void (*clear_from)(int row) = nullptr;
  // What shows the selected row besides the rows themselves; may be null.
  void (*draw_selection_note)() = nullptr;
  ItemCursor* cursor = nullptr;  // kept between visits
  std::optional<ClockPlace> clock{};
};

// Draws the menu and runs it: the result of a leaving key or row, 0 when the
// task is asked to leave. Keys queued before it opened are dropped.
int RunSmallMenu(const SmallMenu& menu);

// The shaded band of key hints along the bottom of a menu `width` wide on a
// screen `height` high: 30 rows, of which the middle 24 are this colour.
inline constexpr std::uint16_t kMenuFooterBand = 0x39E9;
void DrawMenuFooterBand(int width, int height);

// Where a value ending at `right` starts, in the 8 x 16 font.
std::uint16_t RightAlignedX(int right, const char* text);

}  // namespace kit
