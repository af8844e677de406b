/*
 * Draws readings whose glyphs lie side by side in one wide coverage picture, or in a pair of them.
 * For a single strip, a StripLayout gives each character's columns and DrawStripText copies them
 * to the pen position. The pair version finds glyphs with FindPairGlyph and walks the text once
 * for each strip. Characters without a glyph are skipped and take no space. Layouts with
 * back_paper use GuiDrawState.BackColor, which must be set before the call.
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

// The offset counts columns from the strip's left edge. The width is both the number of columns
// copied and the pen step.
struct StripGlyph {
  char c;
  int offset;
  int width;
};

// Where each character sits in a strip. Digits come first, each digit_width
// wide; the other glyphs are listed.
struct StripLayout {
  // The smallest strip width accepted; it equals the right edge of the last glyph, such as 160 + 8
  // = 168 for kStrip12.
  int strip_width;
  int digit_width;
  std::initializer_list<StripGlyph> others;
  bool back_paper;  // coverage under 24 and spaces in BackColor; else all tinted, spaces black

  // Sets glyph only when it returns true. In kStrip12 '7' gives offset 7 * 12 = 84 and width 12.
  bool Find(char c, StripGlyph& glyph) const {
    if (c >= '0' && c <= '9') {
      glyph = {c, (c - '0') * digit_width, digit_width};
      return true;
    }
    for (const StripGlyph& g : others) {
      if (g.c == c) {
        glyph = g;
        return true;
      }
    }
    return false;
  }
};

const StripLayout kStrip12{
    168, 12, {{'.', 120, 8}, {'m', 128, 8}, {'A', 136, 8}, {'V', 144, 8}, {'W', 152, 8}, {'C', 160, 8}}, true};
// Each layout has its own set of units. This one has ':' but no 'C', so a 'C' in the text vanishes
// without leaving a gap.
const StripLayout kStrip16{
    240, 16, {{'m', 160, 16}, {'A', 176, 16}, {'V', 192, 16}, {'W', 208, 16}, {'.', 224, 8}, {':', 232, 8}}, false};
const StripLayout kStrip20{
    280, 20, {{'.', 200, 12}, {'m', 212, 14}, {'A', 226, 14}, {'V', 240, 12}, {'W', 252, 14}, {'C', 266, 14}}, true};
const StripLayout kStrip24{
    336, 24, {{'.', 240, 16}, {'m', 256, 16}, {'A', 272, 16}, {'V', 288, 16}, {'W', 304, 16}, {'C', 320, 16}}, false};
const StripLayout kStripUnit12{220,
                               12,
                               {{'m', 120, 12},
                                {'A', 132, 12},
                                {'V', 144, 12},
                                {'W', 156, 12},
                                {'H', 168, 12},
                                {'.', 182, 8},
                                {':', 188, 8},
                                {'C', 196, 12},
                                {'%', 208, 12}},
                               true};

// Applies only to layouts with back_paper, where coverage 0 to 23 draws as BackColor.
constexpr int kStripPaperBelow = 24;

void FillBlank(int x, int y, int width, int height, bool back_paper) {
  // load() yields a plain 16-bit value, so both arms of the choice have the same type.
  const std::uint16_t paper = back_paper ? GuiDrawState.BackColor.load() : std::uint16_t{0x0000};
  LcdFillRect(U16(x), U16(y), U16(width), U16(height), paper);
}

// The strip is read by its own width; one narrower than the layout would
// put glyphs past its rows, so it draws nothing.
void DrawStripText(int x, int y, const char* text, const std::uint8_t* record, std::uint16_t color,
                   const StripLayout& layout) {
  const UnpackedImage strip(record, 1);
  // A wider strip passes, as glyphs are found by their offset from the left. The check covers
  // width only, so a strip meant for another layout can pass and show the wrong columns.
  if (!strip.ok() || strip.width() < layout.strip_width) return;
  int pen_x = x;
  for (const char* p = text; *p != 0; ++p) {
    StripGlyph glyph{};
    if (*p == ' ') {
      // A space is as wide as a digit, so blank leading places keep a number aligned. It is
      // painted, not just stepped over, which clears an older digit there.
      FillBlank(pen_x, y, layout.digit_width, strip.height(), layout.back_paper);
      pen_x += layout.digit_width;
    } else if (layout.Find(*p, glyph)) {
      // A limit of 0 means no coverage value counts as paper, so every pixel is tinted. With
      // kStrip16, "3.5A" copies '3' from column 48 and moves the pen 16 + 8 + 16 + 16 = 56 pixels
      // in all.
      DrawCoverageColumns(strip, pen_x, y, glyph.offset, glyph.width, layout.back_paper ? kStripPaperBelow : 0, color);
      pen_x += glyph.width;
    }
  }
}

}  // namespace

void GuiDrawNumStrip12(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                       std::uint16_t color) {
  DrawStripText(x, y, text, strip, color, kStrip12);
}

void GuiDrawNumStrip16(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                       std::uint16_t color) {
  DrawStripText(x, y, text, strip, color, kStrip16);
}

void GuiDrawNumStrip20(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                       std::uint16_t color) {
  DrawStripText(x, y, text, strip, color, kStrip20);
}

void GuiDrawNumStrip24(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                       std::uint16_t color) {
  DrawStripText(x, y, text, strip, color, kStrip24);
}

void GuiDrawNumStripUnit12(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                           std::uint16_t color) {
  DrawStripText(x, y, text, strip, color, kStripUnit12);
}

namespace {

// The glyph's offset counts within the strip that in_low_strip selects, not across both.
struct PairGlyph {
  bool in_low_strip;
  StripGlyph glyph;
};

// Two strips of 168 x 34: 0..6 in the first; 7..9 and the other glyphs in
// the second.
bool FindPairGlyph(char c, PairGlyph& found) {
  static const StripGlyph kOthers[] = {{'.', 72, 16},  {'m', 88, 16},  {'A', 104, 16},
                                       {'V', 120, 16}, {'W', 136, 16}, {'C', 152, 16}};
  // Seven digits of 24 columns fill the first strip's 168. The second restarts at 0, so '8' is at
  // column 24 and the other glyphs begin after '9', at 72.
  if (c >= '0' && c <= '6') {
    found = {true, {c, (c - '0') * 24, 24}};
    return true;
  }
  if (c >= '7' && c <= '9') {
    found = {false, {c, (c - '7') * 24, 24}};
    return true;
  }
  for (const StripGlyph& g : kOthers) {
    if (g.c == c) {
      found = {false, g};
      return true;
    }
  }
  return false;
}

}  // namespace

// Each pass walks the whole text with the same pen steps and draws only what
// its strip holds; spaces go with the first.
void GuiDrawNumStrip24Pair(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t color) {
  const UnpackedImage& low = UnpackedOnce(NumStrip24PairLow);
  const UnpackedImage& high = UnpackedOnce(NumStrip24PairHigh);
  // Both strips must unpack before anything is drawn, so a reading never appears with only some of
  // its digits.
  if (!low.ok() || !high.ok()) return;
  for (const bool low_pass : {true, false}) {
    const UnpackedImage& strip = low_pass ? low : high;
    int pen_x = x;
    for (const char* p = text; *p != 0; ++p) {
      PairGlyph found{};
      if (*p == ' ') {
        if (low_pass) FillBlank(pen_x, y, 24, strip.height(), false);
        pen_x += 24;
      } else if (FindPairGlyph(*p, found)) {
        // Only the drawing depends on the pass; the pen step below must stay outside this test.
        // For "17" the first pass draws '1' at x, and the second steps over it to draw '7' at x +
        // 24.
        if (found.in_low_strip == low_pass) {
          DrawCoverageColumns(strip, pen_x, y, found.glyph.offset, found.glyph.width, 0, color);
        }
        pen_x += found.glyph.width;
      }
    }
  }
}
