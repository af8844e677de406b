/*
 * Supplies the station's settings menu to the shared small-menu loop as a key table and drawing
 * callbacks. The loop moves menu_cursor and calls back for the frame, rows and help line, while
 * row values and their changes come from the menu model. Rows, help and footer occupy separate
 * bands of the screen, so each can be redrawn without the others.
 */
#include "devices/common/small_menu.h"
#include "devices/common/speaker_icon.h"
#include "devices/solvane/draw.h"
#include "devices/solvane/images.h"
#include "devices/solvane/menu_model.h"
#include "devices/solvane/screens.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui_assets/solvane_texts.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"

namespace solvane {

namespace {

constexpr std::uint16_t kTitleBar = palette::kSlate;
constexpr std::uint16_t kPlainRow = palette::kCharcoal;
constexpr std::uint16_t kSelectedRow = 0x0400;
constexpr std::uint16_t kHelpInk = 0xDEE0;
constexpr int kRowHeight = 26;
constexpr int kHelpY = 192;

// Rows repeat their places on each page: the first is at y 30, the second at 56.
int RowY(int row) { return 30 + kRowHeight * (row % kRowsPerPage); }

void DrawHelp() {
  // Label and help texts are found by adding the row number to a first id, so both must stay in
  // row order. The box clears the remains of a longer help text.
  DrawTextInBox(18, kHelpY, 302, 16, {kFont8x16, 5, kHelpInk, palette::kBlack}, Text(kTextMenuHelp + menu_cursor.row));
}

void DrawRow(int row) {
  // The highlight follows the cursor at the time of the call, so a move needs both the old and the
  // new row drawn.
  const bool selected = row == menu_cursor.row;
  const int y = RowY(row);
  const std::uint16_t band = selected ? kSelectedRow : kPlainRow;
  const std::uint16_t label_ink = selected ? palette::kWhite : palette::kLightGrey;
  const std::uint16_t value_ink = selected ? palette::kWhite : palette::kGrey;
  // One row fills its 26 pixels completely: a line, a 24-pixel band and a closing line in pieces
  // of 20, 264 and 36 pixels. Nothing of an earlier page or highlight shows through.
  LcdHLine(0, U16(y), 320, kPlainRow);
  LcdFillRect(0, U16(y + 1), 320, 24, band);
  LcdHLine(0, U16(y + 25), 20, kPlainRow);
  LcdHLine(20, U16(y + 25), 264, palette::kLightGrey);
  LcdHLine(284, U16(y + 25), 36, kPlainRow);
  // Arrows at the page ends point to the neighbouring page.
  if (row % kRowsPerPage == kRowsPerPage - 1) {
    GuiDrawGrayImage(2, U16(y + 4), SolvaneArrowUpIcon, label_ink, band, 1);
  } else if (row % kRowsPerPage == 0 && row > 0) {
    GuiDrawGrayImage(2, U16(y + 4), SolvaneArrowUpIcon, label_ink, band, 0);
  }
  DrawText(20, y + 5, {kFont8x16, 5, label_ink, band}, Text(kTextMenuLabels + row));
  if (row == kRowSound) {
    kit::DrawSpeakerIcon(284, U16(y + 4), {.tint = palette::kSilver, .back = band, .cross = palette::kDarkRed});
    // The speaker icon stands in for a value text here, so RowValue is not asked.
    return;
  }
  const kit::MenuValueText value = RowValue(row);
  DrawText(kit::RightAlignedX(320 - 16, value.text), y + 5, {kFont8x16, 5, value_ink, band}, value.text);
}

// Blanks from a row's place down to y 186, for a page with fewer rows than the one before. It
// stops above the help line at 192; from the first row it covers 156 pixels, six rows.
void ClearFrom(int row) { LcdFillRect(0, U16(RowY(row)), 320, U16(186 - RowY(row)), palette::kBlack); }

void DrawFooter() {
  kit::DrawMenuFooterBand(320, 240);
  const TextLook hint{kFont8x16, 5, palette::kWhite, kit::kMenuFooterBand};
  DrawText(26, 218, hint, Text(kTextMenuHints));
  DrawText(160, 218, hint, Text(kTextMenuHints + 1));
  DrawText(264, 218, hint, Text(kTextMenuHints + 2));
  struct Arrow {
    std::uint16_t x;
    std::uint8_t orient;
  };
  for (const Arrow a : {Arrow{4, 6}, Arrow{240, 6}, Arrow{64, 5}, Arrow{300, 5}, Arrow{140, 2}}) {
    GuiDrawGrayImage(a.x, 218, SolvaneArrowIcon, palette::kWhite, kit::kMenuFooterBand, a.orient);
  }
}

void DrawFrame() {
  GuiDrawSliderThumb(0, 0, 320, 30, kTitleBar);
  GuiDrawGrayImage(16, 7, SolvaneMenuIcon, palette::kWhite, kTitleBar, 0);
  DrawText(40, 7, {kFont8x16, 5, palette::kWhite, kTitleBar}, Text(kTextMenuTitle));
  // Blanks y 30 to 209, the rows and the help line alike, so both have to be drawn after the
  // frame.
  LcdFillRect(0, 30, 320, 180, palette::kBlack);
  DrawFooter();
}

void ShortBeep() { DeviceBeep(100, 100, 1); }

// Each key is listed with its hold code, so holding repeats the click's action. Leaving returns
// kLeaveScreen, and the beep is attached to the keys that change a value, not to those that move
// the selection.
constexpr kit::SmallMenuKey kKeys[] = {
    {KEY_FUN1, kit::SmallMenuAction::kLeave, kLeaveScreen},
    {KEY_FUN1_LONG, kit::SmallMenuAction::kLeave, kLeaveScreen},
    {KEY_FUN4, kit::SmallMenuAction::kNext},
    {KEY_FUN4_LONG, kit::SmallMenuAction::kNext},
    {KEY_FUN3, kit::SmallMenuAction::kPrevious},
    {KEY_FUN3_LONG, kit::SmallMenuAction::kPrevious},
    {KEY_FUN5, kit::SmallMenuAction::kIncrease, 0, ShortBeep},
    {KEY_FUN5_LONG, kit::SmallMenuAction::kIncrease, 0, ShortBeep},
    {KEY_FUN6, kit::SmallMenuAction::kDecrease, 0, ShortBeep},
    {KEY_FUN6_LONG, kit::SmallMenuAction::kDecrease, 0, ShortBeep},
};

}  // namespace

int SettingsMenu() {
  // The cursor passed here must be the menu_cursor that DrawRow and DrawHelp read; with another
  // one, the highlight and help would not follow the keys.
  return kit::RunSmallMenu({
      .row_count = kMenuRowCount,
      .rows_per_page = kRowsPerPage,
      .keys = kKeys,
      .draw_frame = DrawFrame,
      .draw_row = DrawRow,
      .change = ChangeRowValue,
      .clear_from = ClearFrom,
      .draw_selection_note = DrawHelp,
      .cursor = &menu_cursor,
      .clock = kit::ClockPlace{248, 8, palette::kWhite, kTitleBar},
  });
}

}  // namespace solvane
