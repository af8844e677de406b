/*
 * Draws the fixed surroundings of the station's screens: footer hints, the banded header and the
 * dual-channel frame. Bands and rules are filled first and the texts go on top, so calling one of
 * these over a finished screen erases what its bands cover.
 */
#include "devices/solvane/frame.h"

#include <cstring>

#include "devices/common/speaker_icon.h"
#include "devices/common/text_style.h"
#include "devices/solvane/draw.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "gui_assets/solvane_texts.h"
#include "runtime/lcd_target.h"

namespace solvane {

namespace {

constexpr std::uint16_t kBandGrey = 0x4A69;
constexpr std::uint16_t kModelBlock = 0x051D;
constexpr std::uint16_t kDualGrey = 0x7BEF;

}  // namespace

void DrawFooterHints(int y, std::uint16_t back) {
  const TextLook look{kFont8x16, 5, palette::kWhite, back};
  DrawText(4, y, look, Text(kTextFooterMenu));
  const char* turn_off = Text(kTextFooterTurnOff);
  // Placed by measured width, because the text's length depends on the language: 8 bytes take 64
  // pixels and start at x 252, ending 4 pixels before the edge.
  DrawText(320 - 4 - TextWidth(look, turn_off), y, look, turn_off);
}

void DrawBandedHeader() {
  LcdFillRect(0, 0, 320, 26, kBandGrey);
  // The gradient line is given no colour of its own, so it is set in the drawing state beforehand.
  GuiDrawState.ForeColor = palette::kLightGrey;
  GuiDrawGradientLine(10, 13, 300, 0);
  LcdHLine(0, 26, 320, palette::kDeepSlate);
  LcdFillRect(0, 27, 320, 6, palette::kLightGrey);
  const char* title = Text(kTextTitle);
  kit::SetTextStyle(kFont10x20, palette::kWhite, kBandGrey);
  GuiDrawState.HanziSize = 12;
  // Drawn transparently so that the rule at y 13 stays visible between the letters.
  GuiDrawStringTransparent(U16((320 - 10 * static_cast<int>(std::strlen(title))) / 2), 3, title);
}

void DrawDualFrame(std::uint16_t footer_label_1, std::uint16_t footer_label_2) {
  LcdFillRect(0, 0, 78, 22, kModelBlock);
  LcdFillRect(78, 0, 242, 22, kDualGrey);
  LcdHLine(0, 22, 320, palette::kWhite);
  // The 194 black lines run from 23 to 216, exactly between the two white rules.
  LcdFillRect(0, 23, 320, 194, palette::kBlack);
  LcdHLine(0, 217, 320, palette::kWhite);
  LcdFillRect(0, 218, 78, 22, kModelBlock);
  LcdFillRect(78, 218, 242, 22, kDualGrey);
  DrawText(2, 1, {kFont10x20, 12, 0xFC04, kModelBlock}, "Solvane S9");
  DrawText(2, 222, {kFont8x16, 5, palette::kWhite, kModelBlock}, Text(kTextIronStatus));
  // Five characters of 8 pixels end at x 118, where channel 1's state text begins.
  DrawText(78, 222, {kFont8x16, 5, footer_label_1, kDualGrey}, "C245>");
  DrawText(201, 222, {kFont8x16, 5, footer_label_2, kDualGrey}, "C210>");
  kit::DrawSpeakerIcon(300, 2, {.tint = palette::kWhite, .back = kDualGrey, .cross = 0xD800});
}

}  // namespace solvane
