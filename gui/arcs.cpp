#include <cmath>
#include <cstdint>

#include "gui/angles.h"
#include "gui/coord.h"
#include "gui/meters.h"
#include "gui/tint.h"
#include "runtime/lcd_target.h"

namespace {

// Where the circle of radius r crosses a whole offset from its centre: the
// whole pixels, and the fraction beyond them in 1/256.
struct Crossing {
  int whole;
  int frac;
};

Crossing CrossAt(int r, int offset) {
  const std::int64_t square = std::int64_t{r} * r - std::int64_t{offset} * offset;
  const float h = square > 0 ? std::sqrt(static_cast<float>(square)) : 0.0f;
  return {static_cast<int>(h), static_cast<int>(h * 256.0f) & 0xFF};
}

void Soft(int intensity, std::uint16_t color) { LcdWritePixel(SaturatedShade(intensity, color)); }

// Kinds 1, 2 and 6: one column per x offset along the top of the circle.
void TopColumns(int cx, int cy, int r, int degFrom, int degTo, std::uint16_t color, int kind) {
  const int first = DialCos(r, degTo);
  const int last = DialCos(r, degFrom);
  const int height = kind == 1 ? 2 : (kind == 2 ? 3 : 6);
  for (int i = first; i <= last; ++i) {
    const Crossing c = CrossAt(r, i);
    LcdSetWindow(U16(cx + i), U16(cy - c.whole - 1), 1, U16(height));
    const int in = c.frac;
    const int out = 255 - c.frac;
    if (kind == 1) {
      Soft(in / 2, color), Soft(out / 2, color);
    } else if (kind == 2) {
      Soft(in / 2, color), LcdWritePixel(color), Soft(out / 2, color);
    } else {
      Soft(in / 4, color), Soft(in / 2, color), LcdWritePixel(color), LcdWritePixel(color);
      Soft(out / 2, color), Soft(out / 4, color);
    }
  }
}

// Kind 5: one row per y offset along the steep right or left side.
void SideRows(int cx, int cy, int r, int degFrom, int degTo, std::uint16_t color) {
  const bool right = degFrom < 90;
  const int first = right ? DialSin(r, degFrom) : DialSin(r, degTo);
  const int last = right ? DialSin(r, degTo) : DialSin(r, degFrom);
  for (int j = first; j <= last; ++j) {
    const Crossing c = CrossAt(r, j);
    const int in = c.frac;
    const int out = 255 - c.frac;
    if (right) {
      LcdSetWindow(U16(cx + c.whole - 3), U16(cy - j), 6, 1);
      Soft(out / 4, color), Soft(out / 2, color), LcdWritePixel(color), LcdWritePixel(color);
      Soft(in / 2, color), Soft(in / 4, color);
    } else {
      LcdSetWindow(U16(cx - c.whole - 1), U16(cy - j), 6, 1);
      Soft(in / 4, color), Soft(in / 2, color), LcdWritePixel(color), LcdWritePixel(color);
      Soft(out / 2, color), Soft(out / 4, color);
    }
  }
}

}  // namespace

void GuiDrawArcAA(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t degFrom, std::uint16_t degTo,
                  std::uint16_t color, std::uint8_t kind) {
  // Angles are read back as signed 16-bit values, so that a rim can start
  // below the horizontal (-60 degrees passed as 65476).
  const int from = static_cast<std::int16_t>(degFrom);
  const int to = static_cast<std::int16_t>(degTo);
  switch (kind) {
    case 1:
    case 2:
    case 6: TopColumns(cx, cy, r, from, to, color, kind); break;
    case 5: SideRows(cx, cy, r, from, to, color); break;
    default: break;
  }
}
