/*
 * Draws lines, frames, panels, slider thumbs, dotted rules and gradient rules straight to the LCD.
 * Solid pieces are windows filled with one colour or the LCD's own line and fill calls; patterned
 * ones set a window and stream its pixels in order. Most shapes take their colours as arguments,
 * but round corners, dots and gradients also read GuiDrawState, which must be set first. Sizes are
 * unsigned 16-bit, so a shape smaller than its fixed margins wraps round to a huge length.
 */
#include <cstdlib>

#include "gui/draw_state.h"
#include "gui/shapes.h"
#include "gui/tint.h"
#include "runtime/lcd_target.h"

namespace {

void Run(int x, int y, int width, int height, std::uint16_t color) {
  LcdSetWindow(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(width),
               static_cast<std::uint16_t>(height));
  LcdStreamColor(color, static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height));
}

}  // namespace

void GuiDrawLine(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint16_t color) {
  if (y1 == y2) {
    // Both ends count: from 10 to 14 is 5 pixels, and two equal points give one. Handling flat and
    // upright lines here leaves dx and dy at least 1 below.
    Run(x1 < x2 ? x1 : x2, y1, std::abs(x2 - x1) + 1, 1, color);
    return;
  }
  if (x1 == x2) {
    Run(x1, y1 < y2 ? y1 : y2, 1, std::abs(y2 - y1) + 1, color);
    return;
  }
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x2 > x1 ? 1 : -1;
  const int sy = y2 > y1 ? 1 : -1;
  // The longer axis moves one pixel a step, and the shorter one moves when its sum passes n. From
  // (0,0) to (4,2), n is 4 and the points are (0,0) twice, (1,0), (2,1), (3,1) and (4,2).
  const int n = dx > dy ? dx : dy;
  int ex = 0;
  int ey = 0;
  int x = x1;
  int y = y1;
  // n + 2 points: the first two coincide and the last is the end point.
  for (int i = 0; i < n + 2; ++i) {
    LcdDrawPoint(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), color);
    ex += dx;
    ey += dy;
    if (ex > n) {
      ex -= n;
      x += sx;
    }
    if (ey > n) {
      ey -= n;
      y += sy;
    }
  }
}

void GuiDrawRect(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t color) {
  LcdVLine(x, y, h, color);
  // The far side lies at x + w - 1, so w and h must be at least 1.
  LcdVLine(static_cast<std::uint16_t>(x + w - 1), y, h, color);
  LcdHLine(x, y, w, color);
  LcdHLine(x, static_cast<std::uint16_t>(y + h - 1), w, color);
}

void GuiDrawRoundRect(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t color) {
  auto u = [](int v) { return static_cast<std::uint16_t>(v); };
  // The straight sides stop 3 pixels short of each corner, so w and h must be at least 6; a w of 5
  // would turn w - 6 into 65535.
  LcdHLine(u(x + 3), y, u(w - 6), color);
  LcdHLine(u(x + 3), u(y + h - 1), u(w - 6), color);
  LcdVLine(x, u(y + 3), u(h - 6), color);
  LcdVLine(u(x + w - 1), u(y + 3), u(h - 6), color);

  // The soft points mix with BackColor, which should therefore match what lies around the frame.
  const std::uint16_t soft = BlendHalf(color, GuiDrawState.BackColor);
  const int r = x + w - 1;
  const int b = y + h - 1;
  struct Point {
    int x, y;
    bool solid;
  };
  // Each corner has three solid points inside the frame and two soft ones on its edges; the
  // outermost three pixels are left as they were.
  const Point corners[] = {
      {x + 1, y + 1, true}, {x + 2, y + 1, true}, {x + 1, y + 2, true}, {x + 2, y, false}, {x, y + 2, false},
      {r - 1, y + 1, true}, {r - 2, y + 1, true}, {r - 1, y + 2, true}, {r - 2, y, false}, {r, y + 2, false},
      {x + 1, b - 1, true}, {x + 2, b - 1, true}, {x + 1, b - 2, true}, {x + 2, b, false}, {x, b - 2, false},
      {r - 1, b - 1, true}, {r - 1, b - 2, true}, {r - 2, b - 1, true}, {r, b - 2, false}, {r - 2, b, false},
  };
  for (const Point& p : corners) LcdDrawPoint(u(p.x), u(p.y), p.solid ? color : soft);
}

void GuiDrawPanel(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t fill) {
  auto u = [](int v) { return static_cast<std::uint16_t>(v); };
  LcdHLine(x, y, w, 0x1082);
  LcdHLine(u(x + 1), u(y + 1), u(w - 2), 0x31A6);
  LcdHLine(u(x + 1), u(y + h - 2), u(w - 2), 0x3186);
  LcdHLine(x, u(y + h - 1), w, 0x2124);
  // The upright lines come after the level ones, so the corner pixels take their colours.
  LcdVLine(x, y, h, 0x0841);
  LcdVLine(u(x + 1), u(y + 1), u(h - 2), 0x3186);
  LcdVLine(u(x + w - 2), u(y + 1), u(h - 2), 0x3187);
  LcdVLine(u(x + w - 1), y, h, 0x0861);
  // The two frames use 2 pixels on each side: a 100 x 40 panel has a 96 x 36 fill. Sizes below 4
  // wrap round.
  LcdFillRect(u(x + 2), u(y + 2), u(w - 4), u(h - 4), fill);
}

void GuiDrawSliderThumb(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t color) {
  auto u = [](int v) { return static_cast<std::uint16_t>(v); };
  const std::uint16_t half = PackRgb565(Red5(color) >> 1, Green6(color) >> 1, Blue5(color) >> 1);
  // Blue as 6/8 comes to the same as 3/4: 31 gives 23 either way.
  const std::uint16_t three_quarter =
      PackRgb565((3 * Red5(color)) >> 2, (3 * Green6(color)) >> 2, (6 * Blue5(color)) >> 3);
  LcdHLine(x, y, w, half);
  LcdHLine(x, u(y + 1), w, three_quarter);
  LcdFillRect(x, u(y + 2), w, u(h - 4), color);
  LcdHLine(x, u(y + h - 2), w, three_quarter);
  LcdHLine(x, u(y + h - 1), w, half);
  // The grooves sit at x + 3, x + 6 and x + 9 whatever the width, so w must be at least 10 to hold
  // them and h at least 10 for their length.
  for (int i = 0; i < 3; ++i) LcdVLine(u(x + 3 + 3 * i), u(y + 5), u(h - 10), 0x630C);
}

namespace {

// Fills the window its caller has just set, in pairs of ink and paper. An odd length leaves the
// last pixel unwritten: 7 streams 6.
void StreamDots(std::uint16_t length) {
  const std::uint16_t fore = GuiDrawState.ForeColor;
  const std::uint16_t back = GuiDrawState.BackColor;
  for (int i = 0; i < length / 2; ++i) {
    LcdWritePixel(fore);
    LcdWritePixel(back);
  }
}

}  // namespace

void GuiDrawDottedHLine(std::uint16_t x, std::uint16_t y, std::uint16_t length) {
  LcdSetWindow(x, y, length, 1);
  StreamDots(length);
}

void GuiDrawDottedVLine(std::uint16_t x, std::uint16_t y, std::uint16_t length) {
  LcdSetWindow(x, y, 1, length);
  StreamDots(length);
}

void GuiDrawGradientLine(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint8_t reverse) {
  const int e = w - 12;
  const int n = e / 2;
  // Widths below 14 draw nothing, which also keeps a width of 12 from dividing by zero in the two
  // ramps.
  if (n <= 0) return;
  const std::uint16_t fore = GuiDrawState.ForeColor;
  // Over half the line each ramp spans nearly the full strength. With w 236, e is 224 and n is
  // 112: rising runs from 32 to 254, falling from 255 to 33.
  auto rising = [e](int i) { return i * 448 / e + 32; };
  auto falling = [e](int i) { return 255 - i * 448 / e; };

  LcdSetWindow(static_cast<std::uint16_t>(x + 6), y, static_cast<std::uint16_t>(n), 1);
  for (int i = 0; i < n; ++i) LcdWritePixel(FullTint(reverse ? falling(i) : rising(i), fore));
  LcdSetWindow(static_cast<std::uint16_t>(x + 6 + n), y, static_cast<std::uint16_t>(n), 1);
  // The second half runs the other ramp, so the line is strongest in the middle, or at its ends
  // with reverse set.
  for (int i = 0; i < n; ++i) LcdWritePixel(FullTint(reverse ? rising(i) : falling(i), fore));
}
