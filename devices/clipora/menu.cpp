/*
 * Draws the settings menu and connects it to the shared menu loop. SettingsMenu hands
 * kit::RunSmallMenu the key table, the drawing callbacks and ModifyMenuRow, and returns the loop's
 * result. Row values come from the menu model as text, while the highlight follows the shared
 * cursor MenuState, which DrawRow reads directly.
 */
#include <cstring>

#include "devices/clipora/images.h"
#include "devices/clipora/menu_model.h"
#include "devices/clipora/screens.h"
#include "devices/common/small_menu.h"
#include "devices/common/speaker_icon.h"
#include "devices/common/text_style.h"
#include "gui/coord.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "gui_assets/clipora_texts.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"

namespace clipora {

namespace {

constexpr std::uint16_t kTitleBar = palette::kSlate;
constexpr std::uint16_t kSelectedBand = 0x0400;
constexpr std::uint16_t kLabelInk = palette::kLightGrey;
constexpr std::uint16_t kValueInk = 0xC61F;

void DrawRow(int row) {
  const bool selected = row == MenuState.row;
  const std::uint16_t band = selected ? kSelectedBand : palette::kBlack;
  const int top = 26 * row + 33;
  // The band is painted for unselected rows too, which wipes the old highlight and the old value.
  // Rows are 26 pixels apart: row 9 starts at 267 and its line lies at 289, the last row of the
  // black area that DrawFrame clears.
  LcdFillRect(4, U16(top), 232, 20, band);
  LcdHLine(10, U16(26 * row + 55), 220, palette::kLightGrey);
  kit::SetTextStyle(kFont8x16, selected ? palette::kWhite : kLabelInk, band);
  GuiDrawState.HanziSize = 5;
  // The row number is the offset into the texts, so the row labels must stand in the same order as
  // MenuRow.
  GuiDrawString(8, U16(top + 2), Text(kTextRows + row));
  // The beep row shows an icon instead of text, so it leaves before a value is fetched.
  if (row == kRowBeep) {
    kit::DrawSpeakerIcon(216, U16(top + 2), {.tint = palette::kSilver, .back = band, .cross = palette::kDarkRed});
    return;
  }
  const kit::MenuValueText value = MenuRowValue(row);
  // Only the ink changes for the value; font and band stay as set for the label.
  GuiDrawState.ForeColor = selected ? palette::kWhite : kValueInk;
  GuiDrawString(kit::RightAlignedX(240 - 4, value.text), U16(top + 2), value.text);
}

void DrawFooter() {
  kit::DrawMenuFooterBand(240, 320);
  static constexpr std::uint16_t kHintX[3] = {24, 114, 204};
  static constexpr std::uint16_t kArrowX[3] = {4, 84, 174};
  static constexpr std::uint8_t kArrowOrient[3] = {2, 5, 2};
  kit::SetTextStyle(kFont8x16, palette::kWhite, kit::kMenuFooterBand);
  for (int i = 0; i < 3; ++i) {
    GuiDrawString(kHintX[i], 298, Text(kTextQuit + i));
    GuiDrawGrayImage(kArrowX[i], 298, ClipArrowIcon, palette::kWhite, kit::kMenuFooterBand, kArrowOrient[i]);
  }
}

void DrawFrame() {
  GuiDrawSliderThumb(0, 0, 240, 30, kTitleBar);
  const char* title = Text(kTextMenuTitle);
  kit::SetTextStyle(kFont8x16, palette::kWhite, kTitleBar);
  GuiDrawState.HanziSize = 5;
  // Centres the title by counting 8 pixels per byte: ten bytes take 80 pixels and start at x = 80.
  GuiDrawString(U16((240 - 8 * static_cast<int>(std::strlen(title))) / 2), 7, title);
  GuiDrawGrayImage(16, 7, ClipMenuIcon, palette::kWhite, kTitleBar, 0);
  LcdFillRect(0, 30, 240, 260, palette::kBlack);
  DrawFooter();
}

// A long press does the same as a short one. No key decreases a value, so the model's steps have
// to wrap round for lower values to be reached.
constexpr kit::SmallMenuKey kKeys[] = {
    {KEY_FUN1, kit::SmallMenuAction::kLeave},    {KEY_FUN1_LONG, kit::SmallMenuAction::kLeave},
    {KEY_FUN2, kit::SmallMenuAction::kItem},     {KEY_FUN2_LONG, kit::SmallMenuAction::kItem},
    {KEY_FUN3, kit::SmallMenuAction::kIncrease}, {KEY_FUN3_LONG, kit::SmallMenuAction::kIncrease},
};

}  // namespace

int SettingsMenu() {
  // A page holds as many rows as the menu has, so it never needs a second one. The cursor is
  // passed by address, which lets the selection outlive this call.
  return kit::RunSmallMenu({
      .row_count = kMenuRows,
      .rows_per_page = kMenuRows,
      .item_end = kit::ItemEnd::kBounce,
      .keys = kKeys,
      .draw_frame = DrawFrame,
      .draw_row = DrawRow,
      .change = ModifyMenuRow,
      .cursor = &MenuState,
  });
}

void ResetMenuState() { MenuState = kit::ItemCursor{}; }

}  // namespace clipora
