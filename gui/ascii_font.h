#pragma once

#include <cstdint>

// How GuiDrawString reads and steps through one ASCII font.
struct AsciiFont {
  int width;
  int height;
  bool msb_first;  // bit 7 (else bit 0) of a row byte is its leftmost pixel
  const std::uint8_t* table;
  const char* chars;  // the glyphs in table order; nullptr for 0x20..0x7E
  int advance;
  int dot_advance;  // "." is drawn as a full cell but steps less
  int stop_margin;  // after a glyph, stop once pen x > screen width - margin

  int RowBytes() const { return (width + 7) / 8; }
  // The glyph of a character, or nullptr when the font has none.
  const std::uint8_t* Glyph(std::uint8_t c) const;
  int Advance(std::uint8_t c) const { return c == '.' ? dot_advance : advance; }
  bool PastRightEdge(int pen_x, int screen_width) const { return pen_x > screen_width - stop_margin; }
};

// The font of a FontId (0, 2, 4, 5, 6, 8); any other id draws with the
// 8 x 16 font, the one every screen can read.
const AsciiFont& AsciiFontFor(int font_id);
