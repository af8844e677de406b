/*
 * Paints a still face once and leaves it alone: Refresh only feeds random readings to the rest of
 * the program and draws nothing. Backgrounds go down first, and whatever stands on them is given
 * the matching background colour.
 */
#include <cstring>

#include "devices/clipora/digit_images.h"
#include "devices/clipora/screens.h"
#include "devices/clipora/status_icons.h"
#include "devices/common/screen_loop.h"
#include "devices/common/speaker_icon.h"
#include "devices/common/text_style.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "gui_assets/clipora_texts.h"
#include "platform/random_source.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_holds.h"
#include "runtime/sim_readings.h"

namespace clipora {

namespace {

constexpr std::uint16_t kBand = 0x4A69;

// The strips add up to 58 + 1 + 6 + 190 + 6 + 1 + 58 = 320 rows, so they cover the whole screen
// and no separate clear is needed.
void DrawBands() {
  LcdFillRect(0, 0, 240, 58, kBand);
  LcdHLine(0, 58, 240, palette::kDeepSlate);
  LcdFillRect(0, 59, 240, 6, palette::kLightGrey);
  LcdFillRect(0, 65, 240, 190, palette::kBlack);
  LcdFillRect(0, 255, 240, 6, palette::kLightGrey);
  LcdHLine(0, 261, 240, palette::kDeepSlate);
  LcdFillRect(0, 262, 240, 58, kBand);
}

void Draw() {
  DrawBands();
  const char* title = Text(kTextTitle);
  kit::SetTextStyle(kFont8x16, palette::kWhite, kBand);
  GuiDrawState.HanziSize = 5;
  // Centred at 8 pixels per byte: a title of 10 bytes starts at (240 - 80) / 2 = 80.
  GuiDrawString(static_cast<std::uint16_t>((240 - 8 * static_cast<int>(std::strlen(title))) / 2), 8, title);
  // The figures are fixed: this face shows the layout, not the readings.
  DrawDigitImages(40, 100, "4.321V", palette::kWhite, palette::kBlack);
  DrawDigitImages(40, 150, "0.985A", palette::kWhite, palette::kBlack);
  // Three rows make one rule, with edges about half as bright as its middle.
  LcdHLine(35, 209, 170, 0x79E2);
  LcdHLine(35, 210, 170, 0xFBE4);
  LcdHLine(35, 211, 170, 0x79E2);
  GuiDrawState.ForeColor = palette::kWhite;
  GuiDrawGradientLine(30, 30, 180, 1);
  kit::SetTextStyle(kFont8x16, palette::kWhite, kBand);
  GuiDrawString(88, 40, "IN 15.2V");
  kit::DrawSpeakerIcon(20, 230, {.tint = palette::kWhite, .back = palette::kBlack, .cross = palette::kDarkRed});
  DrawFooterIcons(296, kBand);
}

// The flags need no test, since the loop asks for the 200 ms tick alone. A random 10000 becomes
// 4000 mV and 600 mA.
void Refresh(kit::Ticks) {
  RandomSource& random = ActiveRandom();
  SimWrite(SimReadings.clipora.clip_millivolts, static_cast<std::uint16_t>(random.Next() / 10 + 3000));
  SimWrite(SimReadings.clipora.clip_milliamps, static_cast<std::uint16_t>(random.Next() / 100 + 500));
}

int HandleKey(std::uint8_t key) { return key == KEY_FUN1_LONG ? 0 : kit::kStayOnScreen; }

}  // namespace

int SimpleScreen() {
  return kit::RunScreenLoop({.draw = Draw, .ticks = kit::kTick200ms, .refresh = Refresh, .handle_key = HandleKey});
}

}  // namespace clipora
