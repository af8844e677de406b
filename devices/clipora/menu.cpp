#include <cstring>

#include "devices/clipora/images.h"
#include "devices/clipora/menu_model.h"
#include "devices/clipora/screens.h"
#include "devices/clipora/texts.h"
#include "devices/common/screen_loop.h"
#include "devices/common/speaker_icon.h"
#include "devices/common/text_style.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"

namespace clipora {

namespace {

constexpr std::uint16_t kTitleBar = palette::kSlate;
constexpr std::uint16_t kFooter = 0x39E9;
constexpr std::uint16_t kSelectedBand = 0x0400;
constexpr std::uint16_t kLabelInk = palette::kLightGrey;
constexpr std::uint16_t kValueInk = 0xC61F;

std::uint16_t U16(int v) { return static_cast<std::uint16_t>(v); }
int TextWidth(const char* text) { return 8 * static_cast<int>(std::strlen(text)); }

void DrawRow(int row) {
  const bool selected = row == MenuState.row;
  const std::uint16_t band = selected ? kSelectedBand : palette::kBlack;
  const int top = 26 * row + 33;
  LcdFillRect(4, U16(top), 232, 20, band);
  LcdHLine(10, U16(26 * row + 55), 220, palette::kLightGrey);
  kit::SetTextStyle(kFont8x16, selected ? palette::kWhite : kLabelInk, band);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(8, U16(top + 2), Text(kTextRows + row));
  if (row == kRowBeep) {
    kit::DrawSpeakerIcon(216, U16(top + 2), {.tint = palette::kSilver, .back = band, .cross = palette::kDarkRed});
    return;
  }
  const RowValue value = MenuRowValue(row);
  GuiDrawState.ForeColor = selected ? palette::kWhite : kValueInk;
  GuiDrawString(U16(240 - TextWidth(value.text) - 4), U16(top + 2), value.text);
}

void DrawFooter() {
  static constexpr std::uint16_t kLines[3] = {0x0042, 0x0083, 0x00C5};
  for (int i = 0; i < 3; ++i) {
    LcdHLine(0, U16(290 + i), 240, kLines[i]);
    LcdHLine(0, U16(319 - i), 240, kLines[i]);
  }
  LcdFillRect(0, 293, 240, 24, kFooter);
  static constexpr std::uint16_t kHintX[3] = {24, 114, 204};
  static constexpr std::uint16_t kArrowX[3] = {4, 84, 174};
  static constexpr std::uint8_t kArrowOrient[3] = {2, 5, 2};
  kit::SetTextStyle(kFont8x16, palette::kWhite, kFooter);
  for (int i = 0; i < 3; ++i) {
    GuiDrawString(kHintX[i], 298, Text(kTextQuit + i));
    GuiDrawGrayImage(kArrowX[i], 298, ClipArrowIcon, palette::kWhite, kFooter, kArrowOrient[i]);
  }
}

void Draw() {
  GuiDrawSliderThumb(0, 0, 240, 30, kTitleBar);
  const char* title = Text(kTextMenuTitle);
  kit::SetTextStyle(kFont8x16, palette::kWhite, kTitleBar);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(U16((240 - TextWidth(title)) / 2), 7, title);
  GuiDrawGrayImage(16, 7, ClipMenuIcon, palette::kWhite, kTitleBar, 0);
  LcdFillRect(0, 30, 240, 260, palette::kBlack);
  DrawFooter();
  for (int row = 0; row < kMenuRows; ++row) DrawRow(row);
}

int HandleKey(std::uint8_t key) {
  switch (key) {
    case KEY_FUN1:
    case KEY_FUN1_LONG: return 0;
    case KEY_FUN2:
    case KEY_FUN2_LONG: {
      const int old = MenuState.row;
      MenuItemStep(MenuState);
      DrawRow(old);
      DrawRow(MenuState.row);
      break;
    }
    case KEY_FUN3:
    case KEY_FUN3_LONG:
      if (ModifyMenuRow(MenuState.row) == MenuRedraw::kWholeMenu) {
        Draw();
      } else {
        DrawRow(MenuState.row);
      }
      break;
    default: break;
  }
  return kit::kStayOnScreen;
}

}  // namespace

int SettingsMenu() { return kit::RunScreenLoop({.draw = Draw, .handle_key = HandleKey, .drain_keys_on_entry = true}); }

void ResetMenuState() { MenuState = kit::ItemCursor{}; }

}  // namespace clipora
