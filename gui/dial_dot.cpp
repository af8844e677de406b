/*
 * Draws one soft-edged dot on a dial's rim by tinting a fixed coverage table with the dot's
 * colour. The whole square is written, so its corners also replace what was on the screen.
 */
#include "gui/angles.h"
#include "gui/meters.h"
#include "gui/tint.h"
#include "runtime/lcd_target.h"

namespace {

constexpr int kDotSize = 11;

constexpr std::uint8_t kDotCoverage[kDotSize][kDotSize] = {
    {0, 0, 5, 36, 55, 61, 55, 36, 5, 0, 0},
    {0, 0, 66, 108, 136, 145, 136, 108, 66, 20, 0},
    {10, 71, 131, 183, 216, 227, 216, 183, 131, 71, 10},
    {47, 118, 190, 244, 255, 255, 255, 244, 190, 118, 47},
    {73, 155, 232, 255, 255, 255, 255, 255, 232, 155, 73},
    {87, 174, 251, 255, 255, 255, 255, 255, 251, 174, 87},
    {85, 173, 251, 255, 255, 255, 255, 255, 251, 173, 85},
    {69, 152, 230, 255, 255, 255, 255, 255, 230, 152, 69},
    {38, 111, 185, 244, 255, 255, 255, 244, 185, 111, 38},
    {1, 61, 122, 176, 211, 222, 211, 176, 122, 61, 1},
    {0, 6, 52, 97, 124, 134, 124, 97, 52, 6, 0},
};

// True for 15, 65, 115 and so on up to 315. The end mark 325 is off that 50-degree step and needs
// its own test.
bool OnMajorMark(int deg) { return (deg - 15) % 50 == 0 || deg == 325; }

}  // namespace

void GuiDrawDialDot(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t deg, std::uint16_t color) {
  // Tested on the angle as passed, before a turn is taken off: 375 is not a major mark, though 15
  // is.
  if (OnMajorMark(deg)) color = 0xFFFF;
  const int a = deg <= 360 ? deg : deg - 360;
  // Subtracting 5 centres the 11-pixel square on the rim point. Screen y grows downward, so the
  // sine is subtracted.
  const int x = DialCos(r, a) + cx - 5;
  const int y = cy - DialSin(r, a) - 5;
  LcdSetWindow(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), kDotSize, kDotSize);
  for (const auto& row : kDotCoverage)
    for (std::uint8_t v : row) LcdWritePixel(FullTint(v, color));
}
