/*
 * Draws a curved level gauge from eleven grey images, lit from the bottom up, at the left or the
 * right edge of the screen.
 */
#include "devices/calidor/curved_bar.h"

#include <cstdint>

#include "devices/calidor/images.h"
#include "gui/images.h"
#include "gui/palette.h"

namespace calidor {

namespace {

struct Segment {
  int dx, dy, width;
  const std::uint8_t* image;
};

// Segment 0 sits at the bottom; the offsets trace the bar's curve.
const Segment kSegments[11] = {
    {53, 149, 20, CalidorBar0}, {44, 141, 20, CalidorBar1}, {35, 132, 20, CalidorBar2}, {26, 123, 24, CalidorBar3},
    {20, 113, 20, CalidorBar4}, {14, 101, 20, CalidorBar5}, {8, 87, 24, CalidorBar6},   {3, 68, 24, CalidorBar7},
    {0, 45, 24, CalidorBar8},   {0, 22, 32, CalidorBar9},   {2, 0, 36, CalidorBar10},
};

constexpr std::uint16_t kUnlit = 0xA530;

}  // namespace

void DrawCurvedBar(BarSide side, int value) {
  if (value < 0) value = 0;
  if (value > 100) value = 100;
  const int lit = value / 10;
  const bool left = side == BarSide::kLeft;
  for (int i = 0; i < 11; ++i) {
    const Segment& s = kSegments[i];
    // Segment 0 lights for anything above 0, the others one per full ten: 5 lights only the
    // lowest, 57 segments 0 to 5, 100 all eleven.
    const bool on = (i >= 1 && i <= lit) || (i == 0 && value > 0);
    const std::uint16_t color = on ? (left ? palette::kRed : 0x0618) : kUnlit;
    // The right bar mirrors the offsets: segment 0 spans 65 to 85 on the left, 395 to 415 on the
    // right.
    const int x = left ? 12 + s.dx : 480 - s.dx - s.width - 12;
    GuiDrawGrayImage(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(100 + s.dy), s.image, color,
                     palette::kBlack, left ? 0 : 2);
  }
}

}  // namespace calidor
