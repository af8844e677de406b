/*
 * Draws the settings menu and turns keys into cursor moves and value changes. RunSupplyScreenLoop
 * calls Draw and HandleKey; the key handlers let supply_menu_model.cpp change MenuState or
 * DeviceStatus and then redraw only the rows affected. The values shown are read back from
 * DeviceStatus at each drawing, so the model must change first.
 */
#include <cstdio>
#include <cstring>

#include "devices/voltaro/supply_bitmaps.h"
#include "devices/voltaro/supply_draw.h"
#include "devices/voltaro/supply_images.h"
#include "devices/voltaro/supply_menu_model.h"
#include "devices/voltaro/supply_screen_loop.h"
#include "devices/voltaro/supply_screens.h"
#include "devices/voltaro/supply_texts.h"
#include "gui/draw_state.h"
#include "gui/images.h"
#include "gui/text.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"

namespace voltaro {

namespace {

constexpr std::uint16_t kInk = 0x2104;
constexpr std::uint16_t kCursorInk = 0xF800;
constexpr std::uint16_t kCursorPaper = 0x07FF;

std::uint16_t U16(int v) { return static_cast<std::uint16_t>(v); }
// Rows are 32 pixels apart: row 0 is at 48 and the version, row 5, at 208.
std::uint16_t RowY(int row) { return U16(48 + 32 * row); }

struct ValueText {
  char text[32];
};

// Text is formatted or copied into the returned buffer, cut to 31 bytes if longer. The screen and
// power rows use the Shown functions, so drawing them can also correct an out-of-range setting.
// The language row is not handled here, as DrawRow shows both names itself.
ValueText RowValue(int row) {
  ValueText v{};
  const char* text = "";
  switch (row) {
    case kMenuUserUi: text = SupplyText(kTextScreenNames + ShownScreenIndex()); break;
    case kMenuBrightness: std::snprintf(v.text, sizeof v.text, "%3d%%", DeviceStatus.lcd_brightness.load()); return v;
    case kMenuPowerControl: text = SupplyText(kTextPowerChoices + ShownPowerControl()); break;
    case kMenuBeep: text = SupplyText(kTextBeepChoices + (DeviceStatus.beep_on != 0 ? 1 : 0)); break;
    case kMenuVersion: text = "SW:V3.2 HW:V3.0 10/2020"; break;
    default: break;
  }
  std::snprintf(v.text, sizeof v.text, "%s", text);
  return v;
}

void DrawRow(int row) {
  const bool cursor = row == MenuState.row;
  const std::uint16_t ink = cursor ? kCursorInk : kInk;
  SetTextStyle(kFont8x16, ink, cursor ? kCursorPaper : 0xFFFF);
  GuiDrawString(40, RowY(row), SupplyText(kTextMenuRows + row));
  // A shorter value must not leave the end of a longer one behind.
  LcdFillRect(200, RowY(row), 240, 16, 0xFFFF);
  SetTextStyle(kFont8x16, ink, 0xFFFF);
  if (row == kMenuLanguage) {
    const bool english = DeviceStatus.language == 0;
    GuiDrawState.ForeColor = english ? 0x001F : 0x8410;
    GuiDrawString(300, RowY(row), SupplyText(kTextChineseName));
    GuiDrawState.ForeColor = english ? 0x8410 : 0x001F;
    GuiDrawString(376, RowY(row), "English");
    return;
  }
  const ValueText value = RowValue(row);
  // Right-aligned to end at x = 440, counting 8 pixels per byte: a four-byte brightness such as "
  // 50%" starts at 408. The cleared area runs from 200 to 440, which leaves room for 30 bytes.
  GuiDrawString(U16(480 - 8 * static_cast<int>(std::strlen(value.text)) - 40), RowY(row), value.text);
}

void Draw() {
  LcdFillRect(0, 0, 480, 320, 0xFFFF);
  GuiDrawColorImage(4, 2, GearIcon);
  SetTextStyle(kFont8x16, kInk, 0xFFFF);
  // SetTextStyle does not touch this field, so it is set separately.
  GuiDrawState.HanziSize = 5;
  GuiDrawString(50, 6, SupplyText(kTextMenuTitle));
  LcdHLine(0, 29, 480, 0x0000);
  for (int i = 0; i <= 6; ++i) {
    LcdHLine(40, U16(66 + 32 * i), 400, 0xDEFB);
    LcdHLine(40, U16(67 + 32 * i), 400, 0xC618);
  }
  for (int row = 0; row < kMenuRows; ++row) DrawRow(row);
  GuiDrawColorImage(16, 300, SupplyQuitIcon);
  GuiDrawColorImage(136, 300, SupplyItemIcon);
  SetTextStyle(kFont8x16, kInk, 0xFFFF);
  static constexpr std::uint16_t kKeyX[4] = {56, 176, 296, 416};
  for (int i = 0; i < 4; ++i) GuiDrawString(kKeyX[i], 300, SupplyText(kTextMenuKeys + i));
  GuiDrawState.ForeColor = 0xDEFB;
  GuiDrawBitmap(264, 296, kSupplyLeftArrowBitmap.data(), 1, 0);
  GuiDrawBitmap(384, 296, kSupplyLeftArrowBitmap.data(), 1, 1);
}

// The old row is remembered because move changes MenuState. Both rows are redrawn, one to lose the
// highlight and one to gain it. A refused move has already beeped and needs no drawing.
void MoveCursor(bool (*move)(kit::ItemCursor&)) {
  const int old = MenuState.row;
  if (!move(MenuState)) return;
  DrawRow(old);
  DrawRow(MenuState.row);
}

void ItemKey() {
  const int old = MenuState.row;
  MenuItemStep(MenuState);
  DrawRow(old);
  DrawRow(MenuState.row);
}

// The model decides how much is out of date: a language change affects every label, so it redraws
// the whole menu, while other changes need just their own row.
void ChangeValue(int direction) {
  switch (ChangeMenuValue(MenuState.row, direction)) {
    case MenuRedraw::kWholeMenu: Draw(); break;
    case MenuRedraw::kRow: DrawRow(MenuState.row); break;
    case MenuRedraw::kNothing: break;
  }
}

constexpr int kLeaveMenu = 1;

// Long presses act like short ones. Unlisted keys are ignored and the menu stays open.
int HandleKey(std::uint8_t key) {
  switch (key) {
    case KEY_FUN1:
    case KEY_FUN1_LONG: return kLeaveMenu;
    case KEY_FUN2:
    case KEY_FUN2_LONG: ItemKey(); break;
    case KEY_KNOB1_RIGHT: MoveCursor(MenuCursorDown); break;
    case KEY_KNOB1_LEFT: MoveCursor(MenuCursorUp); break;
    case KEY_FUN3:
    case KEY_FUN3_LONG:
    case KEY_KNOB2_RIGHT: ChangeValue(+1); break;
    case KEY_FUN4:
    case KEY_FUN4_LONG:
    case KEY_KNOB2_LEFT: ChangeValue(-1); break;
    default: break;
  }
  return kStayOnScreen;
}

}  // namespace

// No refresh callback is passed, because the menu shows no output readings.
int SupplyMenu() {
  return RunSupplyScreenLoop({.draw = Draw, .clock = kit::ClockPlace{410, 7, 0x0000, 0xFFFF}, .handle_key = HandleKey});
}

}  // namespace voltaro
