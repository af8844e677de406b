/*
 * Lists the present settings and the user sets as rows, to be browsed, edited and loaded.
 * PresetsState holds the selected row, the mode and the field being edited, and the drawing
 * functions read it from there, so it must be updated before they are called. Browsing moves the
 * highlight between rows, while editing keeps the row fixed and steps one of its two fields. There
 * is no periodic refresh: the screen is repainted only on entry and by key presses.
 */
#include <cstdio>

#include "devices/common/screen_loop.h"
#include "devices/voltaro/bitmaps.h"
#include "devices/voltaro/draw.h"
#include "devices/voltaro/presets_model.h"
#include "devices/voltaro/reading_cache.h"
#include "devices/voltaro/screens.h"
#include "gui/coord.h"
#include "gui/draw_state.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "gui_assets/voltaro_texts.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"

namespace voltaro {

namespace {

constexpr std::uint16_t kHighlight = 0xC208;
constexpr std::uint16_t kRule = palette::kLightGrey;

// Rows are 40 pixels apart with a rule on top. Row 2 has its rule at 120, its fill from 121 to 159
// and its 16-pixel text from 132, which leaves the rule untouched when a row is refilled.
std::uint16_t RowY(int row) { return U16(52 + 40 * row); }

struct Mode {
  std::uint16_t header;
  std::uint16_t footer;
  TextId title;
  TextId keys;
};
const Mode& CurrentMode() {
  static constexpr Mode kBrowse{0x0418, 0x0314, kTextBrowseTitle, kTextBrowseKeys};
  static constexpr Mode kEdit{0xC400, 0xA300, kTextEditTitle, kTextEditKeys};
  return PresetsState.editing ? kEdit : kBrowse;
}

// Wrapping the array lets it be returned by value, and the temporary lives until the drawing call
// that uses it has finished.
struct RowText {
  char text[64];
};
RowText RowValueText(int row) {
  const PresetValues v = PresetRowValues(row);
  RowText t{};
  // Whole units and tenths are cut out separately and the rest is dropped: 12340 gives 12 and 123
  // % 10 = 3. The format comes from the text table, so each language's version must take these
  // four integers in this order.
  std::snprintf(t.text, sizeof t.text, Text(kTextRowFormat), v.millivolts / 1000, v.millivolts / 100 % 10,
                v.milliamps / 1000, v.milliamps / 100 % 10);
  return t;
}

void DrawRowTexts(int row, std::uint16_t back) {
  SetTextStyle(kFont8x16, palette::kBlack, back);
  GuiDrawString(16, RowY(row), Text(row == 0 ? kTextPresentSet : kTextUserSet1 + (row - 1)));
  GuiDrawString(160, RowY(row), RowValueText(row).text);
}

// These positions lie over the numbers in the row text that starts at 160, so a change to the row
// format that shifts the digits must be matched here.
std::uint16_t FieldX(bool voltage) { return voltage ? 232 : 368; }

void DrawEditedField() {
  const int row = PresetsState.row;
  const bool voltage = PresetsState.editing_voltage;
  const PresetValues v = PresetRowValues(row);
  const std::uint16_t value = voltage ? v.millivolts : v.milliamps;
  char text[16];
  // Padding to two places keeps the width constant, so going from 10.0 to 9.9 overwrites the old
  // tens digit with a space.
  std::snprintf(text, sizeof text, "%2d.%d", value / 1000, value / 100 % 10);
  SetTextStyle(kFont8x16, palette::kBlack, kHighlight);
  GuiDrawString(FieldX(voltage), RowY(row), text);
  LcdFillRect(FieldX(voltage), U16(70 + 40 * row), 40, 4, 0x0010);
}

void DrawPlainRow(int row) {
  LcdFillRect(0, U16(41 + 40 * row), 480, 39, palette::kWhite);
  DrawRowTexts(row, palette::kWhite);
  // The fill has just cut through the column divider, so it is drawn again.
  LcdVLine(140, 40, 240, kRule);
}

void DrawSelectedRow() {
  const int row = PresetsState.row;
  LcdFillRect(0, U16(41 + 40 * row), 480, 39, kHighlight);
  DrawRowTexts(row, kHighlight);
  LcdVLine(140, 40, 240, kRule);
  if (!PresetsState.editing) return;
  // Wipes the black values so they can be redrawn in green; the edited field then goes on top in
  // black with its underline.
  LcdFillRect(160, RowY(row), 320, 16, kHighlight);
  SetTextStyle(kFont8x16, palette::kGreen, kHighlight);
  GuiDrawString(160, RowY(row), RowValueText(row).text);
  DrawEditedField();
}

void Draw() {
  const Mode& mode = CurrentMode();
  GuiDrawState.HanziSize = 5;
  LcdFillRect(0, 0, 480, 40, mode.header);
  LcdFillRect(0, 280, 480, 40, mode.footer);
  LcdFillRect(0, 40, 480, 240, palette::kWhite);
  for (int b = 0; b <= 7; ++b) LcdHLine(0, U16(40 + 40 * b), 480, kRule);
  SetTextStyle(kFont8x16, palette::kWhite, mode.header);
  GuiDrawString(40, 10, Text(mode.title));
  GuiDrawBitmap(6, 6, kSupplyToolsBitmap.data(), 1, 1);
  SetTextStyle(kFont8x16, palette::kCyan, mode.footer);
  GuiDrawBitmap(12, 290, kSupplyLeftArrowBitmap.data(), 1, 0);
  GuiDrawBitmap(212, 290, kSupplyToolsBitmap.data(), 1, 1);
  GuiDrawBitmap(272, 290, kSupplyUpArrowBitmap.data(), 1, 0);
  GuiDrawBitmap(456, 290, kSupplyUpArrowBitmap.data(), 1, 3);
  static constexpr std::uint16_t kKeyX[5] = {40, 148, 300, 360, 420};
  // The five key labels must be consecutive text ids, beginning with the mode's own.
  for (int i = 0; i < 5; ++i) GuiDrawString(kKeyX[i], 296, Text(mode.keys + i));
  for (int row = 0; row < kPresetRows; ++row) DrawRowTexts(row, palette::kWhite);
  LcdVLine(140, 40, 240, kRule);
  DrawSelectedRow();
}

// Starts each visit in the default state. Changing mode calls Draw directly, because coming
// through here would lose the selected row.
void Enter() {
  ForgetDrawnReadings();
  PresetsState = SupplyPresetsState{};
  Draw();
}

void MoveSelection(int by) {
  const int next = PresetsState.row + by;
  if (next < 0 || next >= kPresetRows) return;
  // The old row is restored before the index changes, since DrawSelectedRow takes its row from the
  // state. At either end the selection stops and does not wrap.
  DrawPlainRow(PresetsState.row);
  PresetsState.row = next;
  DrawSelectedRow();
}

void StepField(int direction) {
  if (StepPresetField(PresetsState.row, PresetsState.editing_voltage, direction)) DrawEditedField();
}

constexpr int kLeave = 0;

int LoadAndLeave() {
  LoadPresetRow(PresetsState.row);
  return kLeave;
}

int HandleKey(std::uint8_t key) {
  const bool editing = PresetsState.editing;
  switch (key) {
    case KEY_FUN1:
    case KEY_FUN1_LONG: return LoadAndLeave();
    case KEY_FUN2:
    case KEY_FUN2_LONG:
      PresetsState.editing = !editing;
      PresetsState.editing_voltage = true;
      Draw();
      break;
    case KEY_KNOB1_PRESS:
    case KEY_KNOB1_LONG:
      if (!editing) return LoadAndLeave();
      PresetsState.editing_voltage = !PresetsState.editing_voltage;
      // The whole row is repainted, because drawing just the new field would leave the underline
      // beneath the old one.
      DrawSelectedRow();
      break;
    case KEY_KNOB1_RIGHT: editing ? StepField(+1) : MoveSelection(+1); break;
    case KEY_KNOB1_LEFT: editing ? StepField(-1) : MoveSelection(-1); break;
    default: break;
  }
  return kit::kStayOnScreen;
}

}  // namespace

int PresetsScreen() { return kit::RunScreenLoop({.draw = Enter, .handle_key = HandleKey}); }

}  // namespace voltaro
