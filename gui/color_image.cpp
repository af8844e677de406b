/*
 * Draws unpacked 16-bit colour pictures: plain, turned, recoloured or tiled. Each public function
 * unpacks its record, returns without drawing if that fails, and leaves the pixels to
 * StreamOriented, which fills one window row by row. Recolouring is a function applied to each
 * stored colour on the way to the screen.
 */
#include "gui/image_record.h"
#include "gui/images.h"
#include "gui/tint.h"
#include "runtime/lcd_target.h"

namespace {

// Streams the picture in the order of the colour records' orientation table,
// passing every stored colour through `paint`.
template <typename Paint>
void StreamOriented(const UnpackedImage& img, std::uint16_t x, std::uint16_t y, std::uint8_t orient, Paint paint) {
  // The window is always filled from its top left, so a turned picture is made by choosing which
  // source pixel comes next, not by moving the window.
  const int w = img.width();
  const int h = img.height();
  const bool mirrored = orient == 1 || orient == 3;
  const bool upside_down = orient == 2 || orient == 3;
  LcdSetWindow(x, y, static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h));
  for (int r = 0; r < h; ++r) {
    const int row = upside_down ? h - 1 - r : r;
    for (int c = 0; c < w; ++c) LcdWritePixel(paint(img.ColorAt(mirrored ? w - 1 - c : c, row)));
  }
}

// Orientations above 3 draw like 3, mirrored and upside down.
std::uint8_t ThreeForOthers(std::uint8_t orient) { return orient > 3 ? 3 : orient; }

// Dark means each channel is below a quarter of its range: 0x39E7 (7, 15, 7) passes, 0x4000 (red
// 8) does not.
bool IsDark(std::uint16_t c) { return Red5(c) < 8 && Green6(c) < 16 && Blue5(c) < 8; }

std::uint16_t AsStored(std::uint16_t c) { return c; }

}  // namespace

void GuiDrawColorImage(std::uint16_t x, std::uint16_t y, const std::uint8_t* image) {
  const UnpackedImage img(image, 2);
  if (img.ok()) StreamOriented(img, x, y, 0, AsStored);
}

void GuiDrawColorImageOriented(std::uint16_t x, std::uint16_t y, const std::uint8_t* image, std::uint8_t orient) {
  const UnpackedImage img(image, 2);
  if (img.ok()) StreamOriented(img, x, y, ThreeForOthers(orient), AsStored);
}

void GuiDrawColorImageRecolor(std::uint16_t x, std::uint16_t y, const std::uint8_t* image, std::uint8_t orient,
                              std::uint16_t keyColor, std::uint16_t newColor) {
  const UnpackedImage img(image, 2);
  if (!img.ok()) return;
  // Here 4 is a recolour mode, not an orientation, and must be caught before ThreeForOthers turns
  // it into 3. keyColor is ignored. The new colour is ORed in, so black becomes exactly newColor,
  // while 0x0841 with 0xF800 gives 0xF841.
  if (orient == 4) {
    StreamOriented(img, x, y, 0,
                   [newColor](std::uint16_t c) { return IsDark(c) ? static_cast<std::uint16_t>(c | newColor) : c; });
    return;
  }
  StreamOriented(img, x, y, ThreeForOthers(orient),
                 [keyColor, newColor](std::uint16_t c) { return c == keyColor ? newColor : c; });
}

void GuiTileColorImage(std::uint16_t x, std::uint16_t y, std::uint16_t areaWidth, std::uint16_t areaHeight,
                       const std::uint8_t* image) {
  const UnpackedImage img(image, 2);
  // An empty picture would tile forever; it has nothing to show anyway.
  if (!img.ok() || img.width() == 0 || img.height() == 0) return;
  // Only whole tiles are drawn: a 30-pixel picture in a 100-pixel area gives 3 columns and leaves
  // the last 10 pixels untouched.
  const int columns = areaWidth / img.width();
  const int rows = areaHeight / img.height();
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      StreamOriented(img, static_cast<std::uint16_t>(x + j * img.width()),
                     static_cast<std::uint16_t>(y + i * img.height()), 0, AsStored);
    }
  }
}
