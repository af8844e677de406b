/*
 * Maps a font id to its cell layout, and a character to its glyph bytes in that font's table. A
 * null glyph means the font lacks the character.
 */
#include "gui/ascii_font.h"

#include <cstring>

#include "gui/font_tables.h"

namespace {

// "Reaches the screen width" is a margin of one.
constexpr AsciiFont kFont6x12{6, 12, false, GuiFont6x12, nullptr, 6, 4, 6};
constexpr AsciiFont kFont8x16{8, 16, true, GuiFont8x16, nullptr, 8, 8, 1};
constexpr AsciiFont kFont10x20{10, 20, false, GuiFont10x20, nullptr, 10, 8, 12};
constexpr AsciiFont kFont12x24{12, 24, false, GuiFont12x24, nullptr, 12, 8, 12};
constexpr AsciiFont kFont16x24{16, 24, true, GuiFont16x24, nullptr, 16, 8, 1};
constexpr AsciiFont kFont24x28{24, 28, false, GuiFont24x28, "0123456789AHVW", 24, 8, 1};

}  // namespace

const std::uint8_t* AsciiFont::Glyph(std::uint8_t c) const {
  const int glyph_bytes = RowBytes() * height;
  // In the 10 x 20 font a glyph takes 2 * 20 = 40 bytes, so 'A' starts at 33 * 40 = 1320.
  if (chars == nullptr) return c >= 0x20 && c <= 0x7E ? table + (c - 0x20) * glyph_bytes : nullptr;
  // strchr also matches the terminator, so without the test a zero byte would yield an address
  // past the last listed glyph.
  const char* at = c != 0 ? std::strchr(chars, c) : nullptr;
  return at != nullptr ? table + (at - chars) * glyph_bytes : nullptr;
}

const AsciiFont& AsciiFontFor(int font_id) {
  switch (font_id) {
    case 0: return kFont6x12;
    case 4: return kFont10x20;
    case 5: return kFont12x24;
    case 6: return kFont16x24;
    case 8: return kFont24x28;
    default: return kFont8x16;
  }
}
