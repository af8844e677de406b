/*
 * Draws packed coverage pictures on the LCD, tinted with one colour through QuarterTint. Both
 * entry points unpack the picture first and draw nothing when that fails. The plain path opens a
 * window and streams its pixels in order, so each helper must write exactly as many pixels as its
 * window holds. The keyed path plots single points instead, because the pixels it skips would have
 * no value to stream.
 */
#include "gui/image_record.h"
#include "gui/images.h"
#include "gui/tint.h"
#include "runtime/lcd_target.h"

namespace {

// Orients 4 and 5 stretch a narrow edge picture across the screen: an
// 8-pixel bar end drawn with orient 4 at x 0 and mirrored at x 472 spans 480.
constexpr int kStretchWide = 464;
constexpr int kStretchNarrow = 416;

void StreamRows(const UnpackedImage& img, std::uint16_t x, std::uint16_t y, std::uint16_t color, bool mirrored,
                int stretch) {
  const int w = img.width();
  const int h = img.height();
  LcdSetWindow(x, y, static_cast<std::uint16_t>(w + stretch), static_cast<std::uint16_t>(h));
  for (int r = 0; r < h; ++r) {
    // Mirrored, a picture 8 wide puts stored column 7 at screen column 0.
    for (int c = 0; c < w; ++c) LcdWritePixel(QuarterTint(img.At(mirrored ? w - 1 - c : c, r), color));
    // The stored last column is repeated to the right; the width check keeps At from being asked
    // for column -1.
    if (stretch > 0 && w > 0) {
      const std::uint16_t edge = QuarterTint(img.At(w - 1, r), color);
      for (int k = 0; k < stretch; ++k) LcdWritePixel(edge);
    }
  }
}

// Orients 2 and 3: screen row r is a stored column read top down.
void StreamColumns(const UnpackedImage& img, std::uint16_t x, std::uint16_t y, std::uint16_t color,
                   bool last_column_first) {
  const int w = img.width();
  const int h = img.height();
  // Width and height swap: a picture 8 wide and 20 high fills a window 20 wide and 8 high.
  LcdSetWindow(x, y, static_cast<std::uint16_t>(h), static_cast<std::uint16_t>(w));
  for (int r = 0; r < w; ++r) {
    const int column = last_column_first ? w - 1 - r : r;
    for (int k = 0; k < h; ++k) LcdWritePixel(QuarterTint(img.At(column, k), color));
  }
}

}  // namespace

void GuiDrawShadeImage(std::uint16_t x, std::uint16_t y, const std::uint8_t* image, std::uint16_t color,
                       std::uint8_t orient) {
  if (orient > 5) return;
  const UnpackedImage img(image, 1);
  if (!img.ok()) return;
  switch (orient) {
    case 0: StreamRows(img, x, y, color, false, 0); break;
    case 1: StreamRows(img, x, y, color, true, 0); break;
    case 2: StreamColumns(img, x, y, color, true); break;
    case 3: StreamColumns(img, x, y, color, false); break;
    case 4: StreamRows(img, x, y, color, false, kStretchWide); break;
    case 5: StreamRows(img, x, y, color, false, kStretchNarrow); break;
  }
}

void GuiDrawShadeImageKeyed(std::uint16_t x, std::uint16_t y, const std::uint8_t* image, std::uint16_t color,
                            std::uint8_t keyed) {
  if (keyed == 0) {
    GuiDrawShadeImage(x, y, image, color, 0);
    return;
  }
  const UnpackedImage img(image, 1);
  if (!img.ok() || img.width() == 0 || img.height() == 0) return;
  // The top-left pixel gives the value left undrawn wherever it occurs, so the check for an empty
  // picture must come first.
  const std::uint8_t key = img.At(0, 0);
  for (int j = 0; j < img.height(); ++j) {
    for (int i = 0; i < img.width(); ++i) {
      const std::uint8_t v = img.At(i, j);
      if (v != key) {
        LcdDrawPoint(static_cast<std::uint16_t>(x + i), static_cast<std::uint16_t>(y + j), QuarterTint(v, color));
      }
    }
  }
}
