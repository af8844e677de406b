/*
 * Turns a virtual LCD into an RGB picture by repeating its pixels, and copies one picture into
 * another.
 */
#include "tools/render/lcd_picture.h"

#include <algorithm>

RgbImage LcdPicture(const VirtualLcd& lcd, int zoom) {
  RgbImage image(lcd.width() * zoom, lcd.height() * zoom, 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) image.Set(x, y, lcd.PixelAt(x / zoom, y / zoom));
  return image;
}

void Paste(RgbImage& into, const RgbImage& part, int x, int y) {
  // What passes the bottom or right edge is cut off; x and y must not be negative, nor x beyond
  // the width.
  for (int r = 0; r < part.height && y + r < into.height; ++r) {
    const auto* from = &part.rgb[static_cast<std::size_t>(r) * part.width * 3];
    auto* to = &into.rgb[(static_cast<std::size_t>(y + r) * into.width + x) * 3];
    const int columns = std::min(part.width, into.width - x);
    std::copy(from, from + columns * 3, to);
  }
}
