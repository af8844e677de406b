/*
 * Draws one tick mark of a ring by picking a stored sprite and, outside the upper left quarter,
 * flipping it. The index is first reduced to a sprite number and two flip flags; these then set
 * both the window's place and the order in which coverage is read.
 */
#include "gui/meters.h"
#include "gui/ring_markers.h"
#include "gui/tint.h"
#include "runtime/lcd_target.h"

void GuiDrawNeedle(std::uint16_t cx, std::uint16_t cy, std::uint16_t color, std::uint8_t index) {
  if (index > 47) return;
  // The other three quarters of the ring reuse the stored one, flipped.
  int k = 0;
  // Sprite 0 is the top and 12 the left end. Index 0 uses sprite 12 mirrored, 30 uses 6 upside
  // down, and 47 uses 11 flipped both ways.
  bool mirrored = false;
  bool upside_down = false;
  if (index <= 11) {
    k = 12 - index;
    mirrored = true;
  } else if (index <= 24) {
    k = index - 12;
  } else if (index <= 36) {
    k = 36 - index;
    upside_down = true;
  } else {
    k = index - 36;
    mirrored = upside_down = true;
  }
  // Four bytes of offset and size come before w * h bytes of coverage.
  const std::uint8_t* sprite = kRingMarkerSprites[k];
  const int dx = sprite[0];
  const int dy = sprite[1];
  const int w = sprite[2];
  const int h = sprite[3];
  const std::uint8_t* coverage = sprite + 4;

  // The right-hand quarters mirror about cx, the lower ones about cy + 1.
  const int x = mirrored ? cx - dx - w + (upside_down ? 74 : 75) : cx + dx - 75;
  const int y = upside_down ? cy - dy - h + 77 : cy + dy - 75;
  LcdSetWindow(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(w),
               static_cast<std::uint16_t>(h));
  for (int r = 0; r < h; ++r) {
    const int row = upside_down ? h - 1 - r : r;
    for (int c = 0; c < w; ++c) LcdWritePixel(FullTint(coverage[row * w + (mirrored ? w - 1 - c : c)], color));
  }
}
