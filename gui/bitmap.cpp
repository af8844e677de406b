/*
 * Draws one-bit pictures in the current ForeColor, either opaque over BackColor or as set pixels
 * alone. BitmapView reads the size from the four header bytes and finds single bits; GuiDrawBitmap
 * turns them into pixels. The data carries no length, so it must hold every row its header
 * promises.
 */
#include "gui/draw_state.h"
#include "gui/images.h"
#include "runtime/lcd_target.h"

const std::uint8_t kGuiDecimalDot[12] = {8, 0, 8, 0, 0x00, 0x00, 0x18, 0x3C, 0x7E, 0x7E, 0x3C, 0x18};

namespace {

struct BitmapView {
  const std::uint8_t* bitmap;
  int width;
  int height;
  int row_bytes;

  explicit BitmapView(const std::uint8_t* b)
      : bitmap(b), width(b[0] | (b[1] << 8)), height(b[2] | (b[3] << 8)), row_bytes((width + 7) / 8) {}
  bool Bit(int column, int row) const {
    // Rows are padded to whole bytes, with bit 7 leftmost: column 10 is bit 5 of the row's second
    // byte.
    const std::uint8_t byte = bitmap[4 + static_cast<std::size_t>(row) * row_bytes + column / 8];
    return (byte >> (7 - column % 8)) & 1;
  }
};

}  // namespace

void GuiDrawBitmap(std::uint16_t x, std::uint16_t y, const std::uint8_t* bitmap, std::uint8_t transparent,
                   std::uint8_t orient) {
  const BitmapView b(bitmap);
  const std::uint16_t fore = GuiDrawState.ForeColor;
  // The opaque form ignores orient and streams the whole window.
  if (transparent == 0) {
    const std::uint16_t back = GuiDrawState.BackColor;
    LcdSetWindow(x, y, static_cast<std::uint16_t>(b.width), static_cast<std::uint16_t>(b.height));
    for (int r = 0; r < b.height; ++r)
      for (int c = 0; c < b.width; ++c) LcdWritePixel(b.Bit(c, r) ? fore : back);
    return;
  }
  if (orient > 3) return;
  // Orient 1 mirrors, 2 turns upside down and 3 does both.
  const bool mirrored = orient == 1 || orient == 3;
  const bool upside_down = orient == 2 || orient == 3;
  for (int r = 0; r < b.height; ++r) {
    for (int c = 0; c < b.width; ++c) {
      if (!b.Bit(mirrored ? b.width - 1 - c : c, upside_down ? b.height - 1 - r : r)) continue;
      LcdDrawPoint(static_cast<std::uint16_t>(x + c), static_cast<std::uint16_t>(y + r), fore);
    }
  }
}
