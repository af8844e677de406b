#include <cstring>

#include "devices/common/screen_loop.h"
#include "devices/common/speaker_icon.h"
#include "devices/solvane/draw.h"
#include "devices/solvane/images.h"
#include "devices/solvane/menu_model.h"
#include "devices/solvane/screens.h"
#include "devices/solvane/texts.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"

namespace solvane {

namespace {

constexpr std::uint16_t kTitleBar = palette::kSlate;
constexpr std::uint16_t kFooterBand = 0x39E9;
constexpr std::uint16_t kPlainRow = palette::kCharcoal;
constexpr std::uint16_t kSelectedRow = 0x0400;
constexpr std::uint16_t kHelpInk = 0xDEE0;
constexpr int kRowHeight = 26;
constexpr int kHelpY = 192;

int RowY(int row) { return 30 + kRowHeight * (row % kRowsPerPage); }

void DrawHelp() {
  DrawTextInBox(18, kHelpY, 302, 16, {kFont8x16, 5, kHelpInk, palette::kBlack}, Text(kTextMenuHelp + menu_row));
}

void DrawRow(int row) {
  const bool selected = row == menu_row;
  const int y = RowY(row);
  const std::uint16_t band = selected ? kSelectedRow : kPlainRow;
  const std::uint16_t label_ink = selected ? palette::kWhite : palette::kLightGrey;
  const std::uint16_t value_ink = selected ? palette::kWhite : palette::kGrey;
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
    return;
  }
  const ValueText value = RowValue(row);
  DrawText(320 - 8 * static_cast<int>(std::strlen(value.text)) - 16, y + 5, {kFont8x16, 5, value_ink, band},
           value.text);
}

void DrawPage() {
  const int first = menu_row / kRowsPerPage * kRowsPerPage;
  const int last = first + kRowsPerPage < kMenuRowCount ? first + kRowsPerPage : kMenuRowCount;
  for (int row = first; row < last; ++row) DrawRow(row);
  if (last - first < kRowsPerPage) LcdFillRect(0, U16(RowY(last)), 320, U16(186 - RowY(last)), palette::kBlack);
  DrawHelp();
}

void DrawFooter() {
  static constexpr std::uint16_t kShades[3] = {0x0042, 0x0083, 0x00C5};
  for (int i = 0; i < 3; ++i) {
    LcdHLine(0, U16(210 + i), 320, kShades[i]);
    LcdHLine(0, U16(239 - i), 320, kShades[i]);
  }
  LcdFillRect(0, 213, 320, 24, kFooterBand);
  const TextLook hint{kFont8x16, 5, palette::kWhite, kFooterBand};
  DrawText(26, 218, hint, Text(kTextMenuHints));
  DrawText(160, 218, hint, Text(kTextMenuHints + 1));
  DrawText(264, 218, hint, Text(kTextMenuHints + 2));
  struct Arrow {
    std::uint16_t x;
    std::uint8_t orient;
  };
  for (const Arrow a : {Arrow{4, 6}, Arrow{240, 6}, Arrow{64, 5}, Arrow{300, 5}, Arrow{140, 2}}) {
    GuiDrawGrayImage(a.x, 218, SolvaneArrowIcon, palette::kWhite, kFooterBand, a.orient);
  }
}

void Draw() {
  GuiDrawSliderThumb(0, 0, 320, 30, kTitleBar);
  GuiDrawGrayImage(16, 7, SolvaneMenuIcon, palette::kWhite, kTitleBar, 0);
  DrawText(40, 7, {kFont8x16, 5, palette::kWhite, kTitleBar}, Text(kTextMenuTitle));
  LcdFillRect(0, 30, 320, 180, palette::kBlack);
  DrawFooter();
  DrawPage();
}

void Redraw(MenuRedraw redraw, int old_row) {
  switch (redraw) {
    case MenuRedraw::kNothing: break;
    case MenuRedraw::kRows:
      DrawRow(old_row);
      DrawRow(menu_row);
      DrawHelp();
      break;
    case MenuRedraw::kPage: DrawPage(); break;
    case MenuRedraw::kWholeMenu: Draw(); break;
  }
}

void ChangeValue(int direction) {
  DeviceBeep(100, 100, 1);
  Redraw(ChangeRowValue(menu_row, direction), menu_row);
}

int HandleKey(std::uint8_t key) {
  const int old_row = menu_row;
  switch (key) {
    case KEY_FUN1:
    case KEY_FUN1_LONG: return kLeaveScreen;
    case KEY_FUN4:
    case KEY_FUN4_LONG: Redraw(NextRow(), old_row); break;
    case KEY_FUN3:
    case KEY_FUN3_LONG: Redraw(PreviousRow(), old_row); break;
    case KEY_FUN5:
    case KEY_FUN5_LONG: ChangeValue(+1); break;
    case KEY_FUN6:
    case KEY_FUN6_LONG: ChangeValue(-1); break;
    default: break;
  }
  return kit::kStayOnScreen;
}

}  // namespace

int SettingsMenu() {
  return kit::RunScreenLoop({
      .draw = Draw,
      .clock = kit::ClockPlace{248, 8, palette::kWhite, kTitleBar},
      .handle_key = HandleKey,
      .drain_keys_on_entry = true,
  });
}

}  // namespace solvane
