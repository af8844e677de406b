/*
 * Draws one-byte-a-pixel coverage pictures in a single colour on a paper colour, in seven
 * orientations. The record is unpacked for the length of the call, then streamed into an LCD
 * window by one of two walkers, one for upright and flipped rows and one for pictures turned on
 * their side. Orientation only changes the order in which stored pixels are read; GrayInk turns
 * each value into a screen colour.
 */
#include "gui/image_record.h"
#include "gui/images.h"
#include "gui/tint.h"
#include "runtime/lcd_target.h"

namespace {

constexpr int kGrayPaperBelow = 24;

struct GrayInk {
  std::uint16_t color;
  std::uint16_t back;
  // The limit itself counts as ink: 23 gives back, 24 gives a tint of color.
  std::uint16_t operator()(int v) const { return v < kGrayPaperBelow ? back : FullTint(v, color); }
};

// Orients 0..3: rows top down or bottom up, each left to right or right to left.
void StreamFlipped(const UnpackedImage& img, std::uint16_t x, std::uint16_t y, bool upside_down, bool mirrored,
                   GrayInk ink) {
  const int w = img.width();
  const int h = img.height();
  LcdSetWindow(x, y, static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h));
  for (int r = 0; r < h; ++r) {
    const int row = upside_down ? h - 1 - r : r;
    for (int c = 0; c < w; ++c) LcdWritePixel(ink(img.At(mirrored ? w - 1 - c : c, row)));
  }
}

// Orients 5 and 6: screen row r is a stored column read from the bottom up.
void StreamColumns(const UnpackedImage& img, std::uint16_t x, std::uint16_t y, bool last_column_first, GrayInk ink) {
  // Width and height change places: a 30 x 10 record fills a window 10 wide and 30 high. Reading
  // columns from the first one turns the picture clockwise; starting from the last also flips it
  // top to bottom.
  const int w = img.width();
  const int h = img.height();
  LcdSetWindow(x, y, static_cast<std::uint16_t>(h), static_cast<std::uint16_t>(w));
  for (int r = 0; r < w; ++r) {
    const int column = last_column_first ? w - 1 - r : r;
    for (int k = h - 1; k >= 0; --k) LcdWritePixel(ink(img.At(column, k)));
  }
}

}  // namespace

void GuiDrawGrayImage(std::uint16_t x, std::uint16_t y, const std::uint8_t* image, std::uint16_t color,
                      std::uint16_t backColor, std::uint8_t orient) {
  if (orient > 6) return;
  const UnpackedImage img(image, 1);
  // A record that did not unpack leaves the screen untouched.
  if (!img.ok()) return;
  const GrayInk ink{color, backColor};
  const auto w = static_cast<std::uint16_t>(img.width());
  const auto h = static_cast<std::uint16_t>(img.height());
  switch (orient) {
    case 0: StreamFlipped(img, x, y, false, false, ink); break;
    case 1: StreamFlipped(img, x, y, true, false, ink); break;
    case 2: StreamFlipped(img, x, y, false, true, ink); break;
    case 3: StreamFlipped(img, x, y, true, true, ink); break;
    case 4:
      // One quarter makes the whole symmetric picture.
      StreamFlipped(img, x, y, false, false, ink);
      // The stored picture is the upper left quarter. A 40 x 30 record covers 80 x 60, and its
      // last column shows twice, at x + 39 and x + 40.
      StreamFlipped(img, x, static_cast<std::uint16_t>(y + h), true, false, ink);
      StreamFlipped(img, static_cast<std::uint16_t>(x + w), y, false, true, ink);
      StreamFlipped(img, static_cast<std::uint16_t>(x + w), static_cast<std::uint16_t>(y + h), true, true, ink);
      break;
    case 5: StreamColumns(img, x, y, false, ink); break;
    case 6: StreamColumns(img, x, y, true, ink); break;
  }
}
