#pragma once

#include <cstdint>
#include <span>

#include "devices/common/item_cursor.h"

namespace kit {

// The "User Setup" settings menu of the 480 x 320 instruments: a title, up
// to seven rows of label and value with a row cursor, four key hints at the
// bottom and the clock. The instruments differ in their rows, in how the
// cursor moves, in which key does what and in how the language row looks;
// the rest is drawn the same.

enum class MenuRedraw { kNothing, kRow, kWholeMenu };

// How a row shows its value, right-aligned 40 pixels from the right edge.
enum class MenuValue : std::uint8_t {
  kLanguage,  // both language names side by side, the one in use marked
  kChoice,    // text `text` + shown()
  kPercent,   // "%3d%%" of shown()
  kText,      // the fixed text `text`
};

struct MenuRow {
  int label;  // text id
  MenuValue value;
  int text = 0;
  // The value as the row shows it; may put an out-of-range field back first.
  std::uint16_t (*shown)() = nullptr;
};

// How the cursor moves. The knob stops at both ends with a short beep.
struct MenuNavigation {
  int last_cursor_row;  // rows after it are never under the cursor
  ItemEnd item_end;     // what "Item" does at the last row
  bool item_beeps;      // "Item" sounds a short beep on every press
};

enum class MenuAction : std::uint8_t { kQuit, kToScreen, kItem, kCursorDown, kCursorUp, kIncrease, kDecrease };

struct MenuKey {
  std::uint8_t code;
  MenuAction action;
};

struct LanguageRowLook {
  std::uint16_t english_x;
  std::uint16_t chinese_x;
  std::uint16_t in_use_ink;
  std::uint16_t other_ink;
};

// Where a row's value is cleared before it is drawn, and whether the value
// stands on the cursor's paper (else on white) while the row is selected.
struct MenuRowLook {
  std::uint16_t clear_x;
  std::uint16_t clear_width;
  bool value_on_cursor_paper;
};

struct LargeMenu {
  std::span<const char* const> texts;  // the instrument's table of English and Chinese pairs
  int title;                           // text id
  int first_key_hint;                  // text id of the first of four
  int english_name;                    // text ids of the language row
  int chinese_name;
  std::span<const MenuRow> rows;
  MenuNavigation navigation;
  std::span<const MenuKey> keys;
  // The value change of a row, +1 or -1; says what to redraw. Refusals
  // sound their own beeps.
  MenuRedraw (*change)(int row, int direction);
  LanguageRowLook language;
  MenuRowLook row_look;
  const std::uint8_t* title_icon;     // 24 x 24 colour, at (4, 2)
  const std::uint8_t* hint_icons[2];  // 16 x 16 colour, at (16, 300) and (136, 300)
  void (*decorate)() = nullptr;       // more on the frame, drawn last
  ItemCursor* cursor;                 // kept between visits
};

// Draws the menu and runs it: 1 on a kQuit key, 2 on a kToScreen key, 0 when
// the task is asked to leave.
int RunLargeMenu(const LargeMenu& menu);

// The cursor moves on their own, for the instruments' tests.
void MenuItemStep(ItemCursor& cursor, const MenuNavigation& navigation);
// false, after a short beep, at the end.
bool MenuCursorDown(ItemCursor& cursor, const MenuNavigation& navigation);
bool MenuCursorUp(ItemCursor& cursor);

}  // namespace kit
