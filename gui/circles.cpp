/*
 * Draws filled discs and circle outlines with an integer walk over one eighth of the circle,
 * reflecting each step into the other parts. In both functions i counts up from 0 while n shrinks
 * from r, and the sign of the error e decides when n drops.
 */
#include "gui/coord.h"
#include "gui/shapes.h"
#include "runtime/lcd_target.h"

namespace {}  // namespace

void GuiFillCircle(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t color) {
  // First walk: runs of 2n pixels, each one short of the right-hand edge.
  for (int i = 0, n = r, e = 3 - 2 * r; i <= n; ++i) {
    // A radius of 0 gives no runs here; the second walk then draws the centre pixel.
    if (n > 0) {
      LcdHLine(U16(cx - n), U16(cy + i), U16(2 * n), color);
      LcdHLine(U16(cx - n), U16(cy - i), U16(2 * n), color);
    }
    if (i > 0) {
      LcdHLine(U16(cx - i), U16(cy - n), U16(2 * i), color);
      LcdHLine(U16(cx - i), U16(cy + n), U16(2 * i), color);
    }
    // For r = 3, e starts at -3 and the walk visits (0, 3), (1, 3) and (2, 2), then stops because
    // i = 3 exceeds n = 1.
    if (e < 0) {
      e += 4 * i + 6;
    } else {
      e += 4 * (i - n) + 10;
      --n;
    }
  }
  // Second walk: the outline points close the column the runs leave open.
  for (int i = 0, n = r, e = 3 - 2 * r; i <= n; ++i) {
    const int points[8][2] = {{cx + i, cy + n}, {cx - i, cy + n}, {cx + i, cy - n}, {cx - i, cy - n},
                              {cx + n, cy + i}, {cx - n, cy + i}, {cx + n, cy - i}, {cx - n, cy - i}};
    for (const auto& p : points) LcdDrawPoint(U16(p[0]), U16(p[1]), color);
    if (e < 0) {
      e += 4 * i + 6;
    } else {
      e += 4 * (i - n) + 10;
      --n;
    }
  }
}

void GuiDrawCircleQuadrant(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t color,
                           std::uint8_t kind) {
  if (kind < 1 || kind > 3) return;
  for (int i = 0, n = r, e = 3 - 2 * r; i <= n;) {
    auto plot = [&](int px, int py) { LcdDrawPoint(U16(px), U16(py), color); };
    if (kind == 1) {
      plot(cx - n, cy - i), plot(cx + n, cy - i), plot(cx - i, cy + n), plot(cx - i, cy - n);
      plot(cx + n, cy + i), plot(cx + i, cy - n), plot(cx + i, cy + n), plot(cx - n, cy + i);
    } else if (kind == 2) {
      // These six points leave out the lower right; there kind 2 gets only the points plotted at
      // the end of each step.
      plot(cx + i, cy - n), plot(cx + n, cy - i), plot(cx - i, cy + n);
      plot(cx - n, cy + i), plot(cx - n, cy - i), plot(cx - i, cy - n);
    } else {
      plot(cx - n, cy - i);
    }
    // Unlike the filled disc, this walk steps with the already advanced i.
    if (e < 0) {
      e += 4 * (i + 1) + 6;
    } else {
      e += 4 * (i + 1 - n) + 10;
      --n;
    }
    ++i;
    // This uses the advanced i and n, so it can go one step beyond the loop's range: for r = 3 it
    // plots (1, 3), (2, 2) and (3, 1).
    if (kind != 3) plot(cx + i, cy + n);
  }
}
