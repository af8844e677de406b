/*
 * Draws readings in large numerals of four sizes, with a separate coverage record for each glyph.
 * Each public call hands DrawBigText a static BigFont, which ties characters to records, offsets
 * and pen steps, and the string is walked once from left to right. GuiDrawState.BackColor must be
 * set beforehand: faint glyph pixels, spaces and the Paper rectangles are all painted with it. The
 * rectangles cover parts of a cell that a small glyph would leave showing old pixels.
 */
#include <initializer_list>

#include "gui/coord.h"
#include "gui/coverage_columns.h"
#include "gui/draw_state.h"
#include "gui/image_record.h"
#include "gui/numbers.h"
#include "gui_assets/numbers_images.h"
#include "runtime/lcd_target.h"

namespace {

// Coverage 0 to 15 draws as BackColor; from 16 up the text colour is scaled by it.
constexpr int kNumberPaperBelow = 16;

// A BackColor area drawn with a glyph, relative to the pen.
struct Paper {
  int dy, width, height;
};

// A glyph other than a digit: its record, how far below the pen it sits,
// the pen step, and the paper it clears above (before) or below (after) it.
struct BigGlyph {
  char c;
  const std::uint8_t* record;
  int dy;
  int advance;
  Paper before;
  Paper after;
};

struct BigFont {
  const std::uint8_t* const* digits;  // ten records
  int digit_width;
  int digit_height;
  // The list only refers to its array. That array lives on because each BigFont here is a static
  // initialised directly from braces; a list copied out of a temporary would dangle.
  std::initializer_list<BigGlyph> others;
};

void FillPaper(int x, int y, const Paper& paper) {
  // A Paper left as {} has width 0, which stands for no rectangle.
  if (paper.width > 0)
    LcdFillRect(U16(x), U16(y + paper.dy), U16(paper.width), U16(paper.height), GuiDrawState.BackColor);
}

void DrawGlyphRecord(int x, int y, const std::uint8_t* record, std::uint16_t color) {
  const UnpackedImage& glyph = UnpackedOnce(record);
  // A record that fails to unpack draws nothing, but the caller still moves the pen, so the glyphs
  // after it keep their places.
  if (glyph.ok()) DrawCoverageColumns(glyph, x, y, 0, glyph.width(), kNumberPaperBelow, color);
}

// The text must be non-null and end in a zero byte. A character the font lacks is skipped without
// a pen step. In the 45 font "12.5W" moves the pen 40 + 40 + 12 + 40 + 32 = 164 pixels.
void DrawBigText(int x, int y, const char* text, std::uint16_t color, const BigFont& font) {
  int pen_x = x;
  for (const char* p = text; *p != 0; ++p) {
    const char c = *p;
    if (c >= '0' && c <= '9') {
      DrawGlyphRecord(pen_x, y, font.digits[c - '0'], color);
      pen_x += font.digit_width;
      continue;
    }
    if (c == ' ') {
      FillPaper(pen_x, y, {0, font.digit_width, font.digit_height});
      pen_x += font.digit_width;
      continue;
    }
    for (const BigGlyph& g : font.others) {
      if (g.c != c) continue;
      // This rectangle has to come before the glyph: in the 45 font the one for '.' spans rows 0
      // to 44, and the dot starts at row 33, so painting it later would wipe the dot out.
      FillPaper(pen_x, y, g.before);
      DrawGlyphRecord(pen_x, y + g.dy, g.record, color);
      FillPaper(pen_x, y, g.after);
      pen_x += g.advance;
      break;
    }
  }
}

const std::uint8_t* const kDigits36[10] = {BigNum36Digit0, BigNum36Digit1, BigNum36Digit2, BigNum36Digit3,
                                           BigNum36Digit4, BigNum36Digit5, BigNum36Digit6, BigNum36Digit7,
                                           BigNum36Digit8, BigNum36Digit9};
const std::uint8_t* const kDigits43[10] = {BigNum43Digit0, BigNum43Digit1, BigNum43Digit2, BigNum43Digit3,
                                           BigNum43Digit4, BigNum43Digit5, BigNum43Digit6, BigNum43Digit7,
                                           BigNum43Digit8, BigNum43Digit9};
const std::uint8_t* const kDigits45[10] = {BigNum45Digit0, BigNum45Digit1, BigNum45Digit2, BigNum45Digit3,
                                           BigNum45Digit4, BigNum45Digit5, BigNum45Digit6, BigNum45Digit7,
                                           BigNum45Digit8, BigNum45Digit9};
const std::uint8_t* const kDigits59[10] = {BigNum59Digit0, BigNum59Digit1, BigNum59Digit2, BigNum59Digit3,
                                           BigNum59Digit4, BigNum59Digit5, BigNum59Digit6, BigNum59Digit7,
                                           BigNum59Digit8, BigNum59Digit9};

}  // namespace

void GuiDrawBigNum36(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t color) {
  // After 'C', rows 23 to 35 are cleared, down to the foot of the 36-row digits. The 45 font uses
  // the same record but clears 22 rows, to reach row 44.
  static const BigFont kFont{kDigits36,
                             32,
                             36,
                             {{'.', BigNumDot12, 24, 12, {}, {}},
                              {'W', BigNumUnitW, 0, 32, {}, {}},
                              {'C', BigNumUnitC, 0, 20, {}, {23, 20, 13}}}};
  DrawBigText(x, y, text, color, kFont);
}

void GuiDrawBigNum43(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t color) {
  // The paper fills rows 0 to 34 and the dot starts at row 35, so the two meet without
  // overlapping.
  static const BigFont kFont{kDigits43, 32, 43, {{'.', BigNumDot8, 35, 8, {0, 8, 35}, {}}}};
  DrawBigText(x, y, text, color, kFont);
}

void GuiDrawBigNum45(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t color) {
  static const BigFont kFont{kDigits45,
                             40,
                             45,
                             {{'.', BigNumDot12, 33, 12, {0, 12, 45}, {}},
                              {'A', BigNum45UnitA, 0, 24, {}, {}},
                              {'V', BigNum45UnitV, 0, 24, {}, {}},
                              {'W', BigNumUnitW, 0, 32, {}, {}},
                              {'C', BigNumUnitC, 0, 20, {}, {23, 20, 22}}}};
  DrawBigText(x, y, text, color, kFont);
}

void GuiDrawBigNum59(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t color) {
  static const BigFont kFont{
      kDigits59,
      52,
      59,
      {{'.', BigNum59Dot, 40, 16, {}, {}}, {'C', BigNum59UnitC, 0, 52, {}, {}}, {'W', BigNum59UnitW, 0, 64, {}, {}}}};
  DrawBigText(x, y, text, color, kFont);
}
