/*
 * Draws the heater drive as a four-row bar with a knob and a percentage. DrawFrame forgets the
 * last value, so its Draw(0) is sure to paint; later calls return early while the value stays the
 * same.
 */
#include "devices/solvane/pwm_bar.h"

#include <cstdio>

#include "devices/solvane/draw.h"
#include "devices/solvane/images.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "runtime/lcd_target.h"

namespace solvane {

namespace {

constexpr int kBarX = 36;
constexpr int kBarY = 142;
constexpr int kKnobY = 132;
constexpr int kTravel = 91;  // the knob's positions 0 to 91 fill the bar
constexpr std::uint16_t kRedRows[4] = {0x4800, 0xA000, 0x9800, 0x5000};
constexpr std::uint16_t kGreyRows[4] = {0x2124, 0x528A, 0x4A69, 0x2945};
constexpr TextLook kLook{kFont8x16, 5, palette::kWhite, palette::kBlack};

// Beyond 91 % the grey part would have a negative width: the bar stops full.
int Travel(int percent) { return percent < 0 ? 0 : (percent > kTravel ? kTravel : percent); }

}  // namespace

void PwmBar::DrawFrame() {
  shown_.reset();
  DrawText(4, 136, kLook, "PWM");
  Draw(0);
}

void PwmBar::Draw(int percent) {
  if (shown_ == percent) return;
  // Wipes the knob from its old place, which is the old travel plus 41, the same offset used to
  // draw it below.
  if (shown_) LcdFillRect(U16(Travel(*shown_) + kBarX + 5), kKnobY, 24, 24, palette::kBlack);
  const int a = Travel(percent);
  for (int i = 0; i < 4; ++i) {
    LcdHLine(kBarX, U16(kBarY + i), U16(a + 8), kRedRows[i]);
    // At 40 % red covers x 36 to 83, the knob starts at 81 over its end, and grey runs from 105 to
    // 155.
    LcdHLine(U16(a + 65), U16(kBarY + i), U16(kTravel - a), kGreyRows[i]);
  }
  GuiDrawGrayImage(U16(a + 41), kKnobY, SolvanePwmKnob, palette::kRed, palette::kBlack, 0);
  char text[16];
  std::snprintf(text, sizeof text, "%2d%%", percent);
  DrawTextInBox(154, 136, 32, 16, kLook, text);
  shown_ = percent;
}

}  // namespace solvane
