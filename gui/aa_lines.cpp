#include "gui/coord.h"
#include "gui/meters.h"
#include "gui/shapes.h"
#include "gui/tint.h"
#include "runtime/lcd_target.h"

namespace {

enum class Step { kPair, kTriple, kDouble };

struct Point {
  int x, y;
};

int Intensity(float fraction) { return static_cast<int>(fraction * 255.0f); }

// The pixels of one step across the line, in window order: the soft pair,
// the pair with the solid colour between them, or two solid pixels.
void Emit(Step step, float first, float second, std::uint16_t color) {
  switch (step) {
    case Step::kPair:
      LcdWritePixel(SaturatedShade(Intensity(first), color));
      LcdWritePixel(SaturatedShade(Intensity(second), color));
      break;
    case Step::kTriple:
      LcdWritePixel(SaturatedShade(Intensity(first), color));
      LcdWritePixel(color);
      LcdWritePixel(SaturatedShade(Intensity(second), color));
      break;
    case Step::kDouble:
      LcdWritePixel(color);
      LcdWritePixel(color);
      break;
  }
}

struct Walker {
  std::uint16_t color;
  Step step;

  std::uint16_t Across() const { return step == Step::kTriple ? 3 : 2; }

  // 0 <= k <= 1: down-right along x.
  void FlatRising(Point p, int end_x, float k) const {
    float e = 0.0f;
    for (; p.x < end_x; ++p.x) {
      LcdSetWindow(U16(p.x), U16(p.y), 1, Across());
      Emit(step, 1.0f - e, e, color);
      e += k;
      if (e >= 1.0f) e -= 1.0f, ++p.y;
    }
  }
  // -1 <= k < 0: up-right along x; the error runs negative.
  void FlatFalling(Point p, int end_x, float k) const {
    float e = 0.0f;
    for (; p.x < end_x; ++p.x) {
      LcdSetWindow(U16(p.x), U16(p.y - 1), 1, Across());
      Emit(step, -e, 1.0f + e, color);
      e += k;
      if (e <= -1.0f) e += 1.0f, --p.y;
    }
  }
  // k > 1: down-right along y.
  void SteepRising(Point p, int end_y, float drift) const {
    float e = 0.0f;
    for (; p.y < end_y; ++p.y) {
      LcdSetWindow(U16(p.x), U16(p.y), Across(), 1);
      Emit(step, 1.0f - e, e, color);
      e += drift;
      if (e >= 1.0f) e -= 1.0f, ++p.x;
    }
  }
  // k < -1: up-right along y.
  void SteepFalling(Point p, int end_y, float drift) const {
    float e = 0.0f;
    for (; p.y > end_y; --p.y) {
      LcdSetWindow(U16(p.x), U16(p.y), Across(), 1);
      Emit(step, 1.0f - e, e, color);
      e += drift;
      if (e >= 1.0f) e -= 1.0f, ++p.x;
    }
  }
};

// Walks between the end points a and b with the slope of (dx, dy), whose
// signs also choose the end the walk starts from: the line's own direction,
// or for a pointer piece the direction toward the point it aims at. The end
// the walk runs to is left out.
void Walk(Point a, Point b, int dx, int dy, std::uint16_t color, Step step) {
  if (a.y == b.y || a.x == b.x) {
    GuiDrawLine(U16(a.x), U16(a.y), U16(b.x), U16(b.y), color);
    return;
  }
  const Walker walker{color, step};
  const float k = dx != 0 ? static_cast<float>(dy) / static_cast<float>(dx) : 0.0f;
  const bool steep = dx == 0 ? dy != 0 : (k > 1.0f || k < -1.0f);
  if (!steep) {
    const Point start = dx >= 0 ? a : b;
    const int end_x = dx >= 0 ? b.x : a.x;
    if (k >= 0.0f) {
      walker.FlatRising(start, end_x, k);
    } else {
      walker.FlatFalling(start, end_x, k);
    }
    return;
  }
  // A pointer aimed straight up or down does not drift sideways at all; its
  // regime follows the sign of dy as an infinite slope's would.
  const float inverse = dx != 0 ? 1.0f / k : 0.0f;
  const bool rising = dx != 0 ? k > 0.0f : dy > 0;
  if (rising) {
    if (dy > 0) {
      walker.SteepRising(a, b.y, inverse);
    } else {
      walker.SteepRising(b, a.y, inverse);
    }
  } else if (dy > 0) {
    walker.SteepFalling(b, a.y, -inverse);
  } else {
    walker.SteepFalling(a, b.y, -inverse);
  }
}

}  // namespace

void GuiDrawLineAA(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint16_t color) {
  Walk({x1, y1}, {x2, y2}, x2 - x1, y2 - y1, color, Step::kPair);
}

void GuiDrawLineAAToward(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint16_t x3,
                         std::uint16_t y3, std::uint16_t color) {
  Walk({x1, y1}, {x2, y2}, x3 - x1, y3 - y1, color, Step::kPair);
}

void GuiDrawLineAA3(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint16_t color) {
  Walk({x1, y1}, {x2, y2}, x2 - x1, y2 - y1, color, Step::kTriple);
}

void GuiDrawLine2(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint16_t color) {
  Walk({x1, y1}, {x2, y2}, x2 - x1, y2 - y1, color, Step::kDouble);
}
