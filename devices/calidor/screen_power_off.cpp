#include <cstdio>

#include "devices/calidor/images.h"
#include "devices/calidor/main_screen_keys.h"
#include "devices/calidor/screens.h"
#include "devices/common/screen_loop.h"
#include "devices/common/text_style.h"
#include "gui/coord.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "gui_assets/calidor_texts.h"
#include "runtime/device_init.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace calidor {

namespace {

constexpr std::uint16_t kBanner = 0x051D;

// The banner's rounded ends: how far each of its top 22 lines starts in.
constexpr std::uint8_t kBannerInset[22] = {17, 14, 12, 10, 9, 8, 7, 6, 5, 4, 3, 3, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0};

// Pixel width of a text in a font whose ASCII cells are `ascii` wide and
// whose Chinese cells are `hanzi` wide.
int TextWidth(const char* text, int ascii, int hanzi) {
  int width = 0;
  for (const char* p = text; *p != 0; ++p) {
    if (static_cast<unsigned char>(*p) >= 0x81 && p[1] != 0) {
      width += hanzi;
      ++p;
    } else {
      width += ascii;
    }
  }
  return width;
}

// Between the emblem and the banner's rounded right end.
constexpr int kTitleLeft = 146;
constexpr int kTitleRight = 396;

// Centred in the banner beside the emblem; in the next smaller font when it
// would not fit in its own.
void DrawTitle() {
  const char* title = Text(kTextPowerOffTitle);
  const int room = kTitleRight - kTitleLeft;
  int width = TextWidth(title, 12, 24);
  int y = 30;
  kit::SetTextStyle(kFont12x24, palette::kBlack, kBanner);
  if (width > room) {
    width = TextWidth(title, 10, 24);
    y = 32;
    kit::SetTextStyle(kFont10x20, palette::kBlack, kBanner);
  }
  GuiDrawState.HanziSize = 16;
  GuiDrawString(U16(kTitleLeft + (room - width) / 2), U16(y), title);
}

void DrawBanner() {
  for (int i = 0; i < 22; ++i) {
    const int t = kBannerInset[i];
    LcdHLine(U16(80 + t), U16(20 + i), U16(320 - 2 * t), kBanner);
    const int b = kBannerInset[21 - i];
    LcdHLine(U16(80 + b), U16(42 + i), U16(320 - 2 * b), kBanner);
  }
  GuiDrawColorImageRecolor(102, 22, CalidorPowerEmblem, 4, 0, kBanner);
  DrawTitle();
}

void Draw() {
  LcdFillRect(0, 0, 480, 320, palette::kBlack);
  DrawBanner();
  GuiDrawGrayImage(50, 230, CalidorWarning, palette::kYellow, palette::kBlack, 0);
  GuiDrawGrayImage(82, 230, CalidorWarning, palette::kYellow, palette::kBlack, 2);
  kit::SetTextStyle(kFont12x24, palette::kRed, palette::kBlack);
  GuiDrawState.HanziSize = 16;
  GuiDrawString(140, 250, Text(kTextPowerOffMessage));
  kit::SetTextStyle(kFont8x16, palette::kCyan, palette::kBlack);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(80, 110, Text(kTextCurrentTemp));
  GuiDrawString(300, 110, Text(kTextTargetTemp));
  GuiDrawGrayImage(252, 160, CalidorBlinkC, 0x27E4, palette::kBlack, 0);
  GuiDrawState.BackColor = palette::kBlack;
  GuiDrawBigNum45(320, 140, "75C", palette::kWhite);
}

void Refresh(kit::Ticks ticks) {
  if (!ticks.Has(kit::kTick500ms)) return;
  const int temp = SimReadings.air_temp;
  char text[16];
  std::snprintf(text, sizeof text, temp < 100 ? "%2dC " : "%3dC", temp);
  GuiDrawState.BackColor = palette::kBlack;
  GuiDrawBigNum45(80, 140, text, palette::kWhite);
}

constexpr int kToMenu = 1;

int HandleKey(std::uint8_t key) {
  switch (key) {
    case kEventInStand:
    case kEventLifted: DeviceBeep(100, 100, 3); break;
    case kEventPowerBack: return kToMenu;
    default: break;
  }
  return kit::kStayOnScreen;
}

}  // namespace

int PowerOffScreen() {
  return kit::RunScreenLoop({.draw = Draw, .ticks = kit::kTick500ms, .refresh = Refresh, .handle_key = HandleKey});
}

}  // namespace calidor
