/*
 * Finds Chinese glyph bitmaps by scanning the index, and gives the pixel size for a size code.
 */
#include "gui/hanzi.h"

const std::uint8_t* GuiFindHanzi(std::uint8_t lead, std::uint8_t trail, std::uint16_t sizeCode) {
  for (const std::uint8_t* e = GuiHanziIndex; e[0] != 0xFF; e += 6) {
    // The code must match exactly here, although HanziGlyphPixels puts whole ranges of codes at
    // one size.
    if (e[0] == lead && e[1] == trail && (e[2] | (e[3] << 8)) == sizeCode) {
      return GuiHanziGlyphs + (e[4] | (e[5] << 8));
    }
  }
  return nullptr;
}

int HanziGlyphPixels(int hanziSize) {
  if (hanziSize <= 8) return 16;
  if (hanziSize <= 12) return 20;
  if (hanziSize <= 16) return 24;
  if (hanziSize == 17) return 32;
  if (hanziSize == 18) return 40;
  if (hanziSize == 19) return 48;
  return 0;
}
