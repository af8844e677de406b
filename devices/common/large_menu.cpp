/*
 * Runs a settings menu from its description: RunLargeMenu publishes it through `shown`, and the
 * screen loop calls Draw for the frame and HandleKey for the keys. A key becomes a cursor move, a
 * value change or an exit. Moves repaint the row left and the row entered, while a value change
 * repaints what the menu's own callback asks for. The cursor belongs to the caller, so the
 * selection outlasts a run.
 */
#include "devices/common/large_menu.h"

#include <cstdio>
#include <cstring>

#include "devices/common/paired_text.h"
#include "devices/common/screen_loop.h"
#include "devices/common/text_style.h"
#include "gui/coord.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/lcd_target.h"

namespace kit {

namespace {

constexpr std::uint16_t kInk = palette::kCharcoal;
constexpr std::uint16_t kPaper = palette::kWhite;
constexpr std::uint16_t kCursorInk = palette::kRed;
constexpr std::uint16_t kCursorPaper = palette::kCyan;
constexpr int kLines = 7;  // the separators under the seven row places
constexpr int kScreenWidth = 480;
constexpr int kValueEndGap = 40;

// The menu on screen. The loop's callbacks take no context, and one task
// runs at a time.
const LargeMenu* shown = nullptr;

// Row 0 stands at y 48 and row 6 at 240. Text is 16 high, so it ends two pixels above its
// separator.
std::uint16_t RowY(int row) { return U16(48 + 32 * row); }

void ShortBeep() { DeviceBeep(100, 100, 1); }

const char* Text(const LargeMenu& menu, int id) { return PairedText(menu.texts, id); }

struct ValueText {
  char text[48];
};

// Returned by value, so the text outlives the call; anything over 47 bytes is cut. A language row
// gives an empty text because DrawRow draws its names separately. Choice and percent rows must
// have a shown function.
ValueText RowValue(const LargeMenu& menu, const MenuRow& row) {
  ValueText v{};
  switch (row.value) {
    // A row's choices are consecutive text ids: a shown value of 2 picks text + 2.
    case MenuValue::kChoice: std::snprintf(v.text, sizeof v.text, "%s", Text(menu, row.text + row.shown())); break;
    case MenuValue::kPercent: std::snprintf(v.text, sizeof v.text, "%3d%%", row.shown()); break;
    case MenuValue::kText: std::snprintf(v.text, sizeof v.text, "%s", Text(menu, row.text)); break;
    case MenuValue::kLanguage: break;
  }
  return v;
}

// Only the ink is set here; the font and paper are those DrawRow chose just before.
void DrawLanguages(const LargeMenu& menu, std::uint16_t y) {
  const LanguageRowLook& look = menu.language;
  const bool english = DeviceStatus.language == 0;
  GuiDrawState.ForeColor = english ? look.in_use_ink : look.other_ink;
  GuiDrawString(look.english_x, y, Text(menu, menu.english_name));
  GuiDrawState.ForeColor = english ? look.other_ink : look.in_use_ink;
  GuiDrawString(look.chinese_x, y, Text(menu, menu.chinese_name));
}

void DrawRow(const LargeMenu& menu, int index) {
  const MenuRow& row = menu.rows[static_cast<std::size_t>(index)];
  const bool selected = index == menu.cursor->row;
  const std::uint16_t ink = selected ? kCursorInk : kInk;
  // The label takes the cursor's paper whenever its row is selected, the value only if the menu's
  // look asks for it.
  const std::uint16_t value_paper = selected && menu.row_look.value_on_cursor_paper ? kCursorPaper : kPaper;
  const std::uint16_t y = RowY(index);
  // Values are right-aligned: a shorter one must not leave the start of a
  // longer one behind.
  LcdFillRect(menu.row_look.clear_x, y, menu.row_look.clear_width, 16, value_paper);
  SetTextStyle(kFont8x16, ink, selected ? kCursorPaper : kPaper);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(40, y, Text(menu, row.label));
  SetTextStyle(kFont8x16, ink, value_paper);
  if (row.value == MenuValue::kLanguage) {
    DrawLanguages(menu, y);
    return;
  }
  const ValueText value = RowValue(menu, row);
  // Eight pixels per byte: 50 percent is padded to four characters, 32 pixels, and starts at 480 -
  // 32 - 40 = 408.
  const int width = 8 * static_cast<int>(std::strlen(value.text));
  GuiDrawString(U16(kScreenWidth - width - kValueEndGap), y, value.text);
}

void Draw() {
  const LargeMenu& menu = *shown;
  LcdFillRect(0, 0, 480, 320, kPaper);
  GuiDrawColorImage(4, 2, menu.title_icon);
  SetTextStyle(kFont8x16, kInk, kPaper);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(50, 6, Text(menu, menu.title));
  LcdHLine(0, 29, 480, palette::kBlack);
  // All seven separators are drawn, even for a menu with fewer rows.
  for (int i = 0; i < kLines; ++i) {
    LcdHLine(40, U16(66 + 32 * i), 400, palette::kSilver);
    LcdHLine(40, U16(67 + 32 * i), 400, palette::kLightGrey);
  }
  for (std::size_t row = 0; row < menu.rows.size(); ++row) DrawRow(menu, static_cast<int>(row));
  GuiDrawColorImage(16, 300, menu.hint_icons[0]);
  GuiDrawColorImage(136, 300, menu.hint_icons[1]);
  SetTextStyle(kFont8x16, kInk, kPaper);
  GuiDrawState.HanziSize = 5;
  for (int i = 0; i < 4; ++i) GuiDrawString(U16(56 + 120 * i), 300, Text(menu, menu.first_key_hint + i));
  // Comes last so that the menu's additions lie on top of the frame.
  if (menu.decorate != nullptr) menu.decorate();
}

// The cursor can stay put, as when "Item" only turns at the last row; then the row is painted
// once.
void Redraw(const LargeMenu& menu, int old_row) {
  DrawRow(menu, old_row);
  if (menu.cursor->row != old_row) DrawRow(menu, menu.cursor->row);
}

// The callback changes the value before anything is repainted, so the rows are drawn from the new
// state.
void ChangeValue(const LargeMenu& menu, int direction) {
  switch (menu.change(menu.cursor->row, direction)) {
    case MenuRedraw::kWholeMenu: Draw(); break;
    case MenuRedraw::kRow: DrawRow(menu, menu.cursor->row); break;
    case MenuRedraw::kNothing: break;
  }
}

// The first match wins if a code is listed twice.
const MenuKey* FindKey(const LargeMenu& menu, std::uint8_t code) {
  for (const MenuKey& key : menu.keys) {
    if (key.code == code) return &key;
  }
  return nullptr;
}

// Zero is left to the loop for when the task is asked to leave, so both results must differ from
// it.
constexpr int kQuitResult = 1;
constexpr int kToScreenResult = 2;

int HandleKey(std::uint8_t code) {
  const LargeMenu& menu = *shown;
  // Code 0 skips the lookup, so a key entry with that code would never act.
  const MenuKey* key = code == 0 ? nullptr : FindKey(menu, code);
  if (key == nullptr) return kStayOnScreen;
  ItemCursor& cursor = *menu.cursor;
  // Saved before the move, because `cursor` refers to the live cursor and the row to unmark would
  // be lost.
  const int old_row = cursor.row;
  switch (key->action) {
    case MenuAction::kQuit: return kQuitResult;
    case MenuAction::kToScreen: return kToScreenResult;
    case MenuAction::kItem:
      MenuItemStep(cursor, menu.navigation);
      Redraw(menu, old_row);
      break;
    case MenuAction::kCursorDown:
      // A refused move has already beeped and changed nothing, so there is nothing to repaint.
      if (MenuCursorDown(cursor, menu.navigation)) Redraw(menu, old_row);
      break;
    case MenuAction::kCursorUp:
      if (MenuCursorUp(cursor)) Redraw(menu, old_row);
      break;
    case MenuAction::kIncrease: ChangeValue(menu, +1); break;
    case MenuAction::kDecrease: ChangeValue(menu, -1); break;
  }
  return kStayOnScreen;
}

}  // namespace

int RunLargeMenu(const LargeMenu& menu) {
  // Set before the loop starts, since Draw and HandleKey read the menu through it; the menu must
  // live until the loop returns.
  shown = &menu;
  return RunScreenLoop({.draw = Draw, .clock = ClockPlace{410, 7, palette::kBlack, kPaper}, .handle_key = HandleKey});
}

// The beep does not depend on the move: a press that only turns the direction sounds too.
void MenuItemStep(ItemCursor& cursor, const MenuNavigation& navigation) {
  if (navigation.item_beeps) ShortBeep();
  StepItem(cursor, navigation.last_cursor_row, navigation.item_end);
}

bool MenuCursorDown(ItemCursor& cursor, const MenuNavigation& navigation) {
  if (CursorDown(cursor, navigation.last_cursor_row)) return true;
  ShortBeep();
  return false;
}

bool MenuCursorUp(ItemCursor& cursor) {
  if (CursorUp(cursor)) return true;
  ShortBeep();
  return false;
}

}  // namespace kit
