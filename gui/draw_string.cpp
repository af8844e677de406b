/*
 * Prints mixed ASCII and GBK text from a moving pen, either with paper behind each character or as
 * ink alone. Both printers walk the bytes alike: a carriage return starts a new line, a printable
 * byte takes a glyph from the ASCII font, a lead byte takes the next byte with it, and other bytes
 * are skipped. Each glyph is wrapped as a Cell, whose bits go out as one full window of pixels or
 * as single points. Font, size and inks come from GuiDrawState, so they must be set before the
 * call.
 */
#include "gui/ascii_font.h"
#include "gui/coord.h"
#include "gui/draw_state.h"
#include "gui/hanzi.h"
#include "gui/images.h"
#include "gui/text.h"
#include "runtime/lcd_target.h"

namespace {

constexpr std::uint8_t kCarriageReturn = 13;

bool IsGbkLead(std::uint8_t b) { return b >= 0xA1 && b <= 0xF7; }

// The taller script decides, so 24 is tested before 20: font 4 with HanziSize 16 gives 24.
int LineHeight(int font_id, int hanzi_size) {
  if (font_id == 5 || (hanzi_size >= 13 && hanzi_size <= 16)) return 24;
  if (font_id == 4 || (hanzi_size >= 9 && hanzi_size <= 12)) return 20;
  return 16;
}

// A cell of an ASCII font or of a Chinese glyph (square, bit 7 leftmost).
struct Cell {
  const std::uint8_t* bits;
  int width;
  int height;
  bool msb_first;

  bool Ink(int column, int row) const {
    // Rows are padded to whole bytes. With width 12, column 9 of row 2 lies in byte 2 * 2 + 1 = 5,
    // at bit 6 if bit 7 is leftmost, otherwise at bit 1.
    const std::uint8_t byte = bits[row * ((width + 7) / 8) + column / 8];
    return (byte >> (msb_first ? 7 - column % 8 : column % 8)) & 1;
  }
};

void DrawOpaque(const Cell& cell, int x, int y, std::uint16_t fore, std::uint16_t back) {
  LcdSetWindow(U16(x), U16(y), U16(cell.width), U16(cell.height));
  // A streamed pixel carries no position, so paper must be written too; leaving one out would
  // shift the rest of the cell.
  for (int r = 0; r < cell.height; ++r)
    for (int c = 0; c < cell.width; ++c) LcdWritePixel(cell.Ink(c, r) ? fore : back);
}

void DrawInk(const Cell& cell, int x, int y, std::uint16_t fore) {
  for (int r = 0; r < cell.height; ++r)
    for (int c = 0; c < cell.width; ++c)
      if (cell.Ink(c, r)) LcdDrawPoint(U16(x + c), U16(y + r), fore);
}

Cell FontCell(const AsciiFont& font, const std::uint8_t* glyph) {
  return {glyph, font.width, font.height, font.msb_first};
}

// The decimal point of the large fonts: paper above, the 8 x 8 dot at dot_y.
void DrawLargeDot(int x, int y, int paper_height, int dot_y) {
  // The paper goes first because its area overlaps the dot and would cover it.
  LcdFillRect(U16(x), U16(y), 8, U16(paper_height), GuiDrawState.BackColor);
  GuiDrawBitmap(U16(x), U16(y + dot_y), kGuiDecimalDot, 0, 0);
}

// Draws one ASCII byte opaquely and says how far the pen moves; -1 ends the string.
int DrawAsciiOpaque(std::uint8_t c, int x, int y, int font_id) {
  const AsciiFont& font = AsciiFontFor(font_id);
  const std::uint16_t fore = GuiDrawState.ForeColor;
  const std::uint16_t back = GuiDrawState.BackColor;
  if (font_id == 6 && c == '.') {
    DrawLargeDot(x, y, 24, 10);
    return 8;
  }
  if (font_id == 8) {
    if (c == ' ') {
      LcdFillRect(U16(x), U16(y), 24, 28, back);
      return 24;
    }
    if (c == '.') {
      DrawLargeDot(x, y, 20, 19);
      return 8;
    }
    // Space and point are handled above since this font has no glyph for them; another missing
    // glyph ends the text before FontCell gets a null pointer.
    if (font.Glyph(c) == nullptr) return -1;
  }
  DrawOpaque(FontCell(font, font.Glyph(c)), x, y, fore, back);
  return font.Advance(c);
}

}  // namespace

void GuiDrawString(std::uint16_t x, std::uint16_t y, const char* text) {
  const int font_id = GuiDrawState.FontId;
  const int hanzi_size = GuiDrawState.HanziSize;
  const int screen_width = LcdTarget.lcd_width;
  const AsciiFont& font = AsciiFontFor(font_id);
  int pen_x = x;
  int pen_y = y;
  for (const auto* p = reinterpret_cast<const std::uint8_t*>(text); *p != 0; ++p) {
    const std::uint8_t c = *p;
    if (c == kCarriageReturn) {
      pen_x = x;
      pen_y += LineHeight(font_id, hanzi_size);
    } else if (c >= 0x20 && c <= 0x7E) {
      const int advance = DrawAsciiOpaque(c, pen_x, pen_y, font_id);
      if (advance < 0) return;
      pen_x += advance;
      // This ends the whole text, so lines after a later carriage return are not drawn either.
      if (font.PastRightEdge(pen_x, screen_width)) return;
    } else if (IsGbkLead(c)) {
      const std::uint8_t trail = *++p;
      // The text ended after a lead byte; going on would let the loop's own step pass the closing
      // zero.
      if (trail == 0) return;
      const int size = HanziGlyphPixels(hanzi_size);
      if (size == 0) continue;
      if (pen_x + size > screen_width) return;
      if (const std::uint8_t* glyph = GuiFindHanzi(c, trail, static_cast<std::uint16_t>(hanzi_size))) {
        DrawOpaque({glyph, size, size, true}, pen_x, pen_y, GuiDrawState.ForeColor, GuiDrawState.BackColor);
      } else {
        // A missing glyph still takes up its square, so the text after it keeps its place.
        LcdFillRect(U16(pen_x), U16(pen_y), U16(size), U16(size), GuiDrawState.BackColor);
      }
      pen_x += size;
    }
  }
}

void GuiDrawStringTransparent(std::uint16_t x, std::uint16_t y, const char* text) {
  const int font_id = GuiDrawState.FontId;
  const int hanzi_size = GuiDrawState.HanziSize;
  const int screen_width = LcdTarget.lcd_width;
  // Fonts 6 and 8 are drawn with font 2 here: the 24 x 28 font lacks most characters, and the loop
  // below does not test for a missing glyph.
  const AsciiFont& font = AsciiFontFor(font_id == 6 || font_id == 8 ? 2 : font_id);
  const int drop = font_id == 5 ? 1 : 0;
  // The cell stays at 24 from 13 up, so HanziSize 19, whose glyphs are 48 wide, draws nothing but
  // still moves the pen by 24.
  const int cell = hanzi_size <= 8 ? 16 : (hanzi_size <= 12 ? 20 : 24);
  const std::uint16_t fore = GuiDrawState.ForeColor;
  int pen_x = x;
  int pen_y = y;
  for (const auto* p = reinterpret_cast<const std::uint8_t*>(text); *p != 0; ++p) {
    const std::uint8_t c = *p;
    if (c == kCarriageReturn) {
      pen_x = x;
      pen_y += LineHeight(font_id, hanzi_size);
    } else if (c >= 0x20 && c <= 0x7E) {
      DrawInk(FontCell(font, font.Glyph(c)), pen_x, pen_y + drop, fore);
      pen_x += font.Advance(c);
      if (font.PastRightEdge(pen_x, screen_width)) return;
    } else if (IsGbkLead(c)) {
      const std::uint8_t trail = *++p;
      if (trail == 0) return;
      if (pen_x + cell > screen_width) return;
      // A glyph made for a bigger size than the cell is left out rather
      // than read in the wrong shape.
      const std::uint8_t* glyph = GuiFindHanzi(c, trail, static_cast<std::uint16_t>(hanzi_size));
      if (glyph != nullptr && HanziGlyphPixels(hanzi_size) == cell)
        DrawInk({glyph, cell, cell, true}, pen_x, pen_y, fore);
      pen_x += cell;
    }
  }
}
