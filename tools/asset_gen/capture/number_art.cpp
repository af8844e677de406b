/*
 * Draws digit strips and large numeral sheets from two bold fonts, and builds a manifest of the
 * boxes cut from them. DrawNumberArt loads both faces, then passes one manifest string through
 * DrawStrips and DrawNumerals, which append a record for each strip or glyph. The layout tables
 * fix every box, and DrawText fits the text into it. The manifest is written last, once all
 * pictures are saved, so a failed run can leave new pictures beside an old manifest.
 */
#include "tools/asset_gen/capture/number_art.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "tools/asset_gen/capture/grey_sheet.h"

namespace {

const char kStripFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
const char kNumeralFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The glyph's text and its columns in the strip; x counts from the strip's left edge.
struct Glyph {
  std::u32string text;
  int x, w;
};

// A strip: all glyphs share its height, cap height and baseline.
struct Strip {
  const char* file;
  const char* record;
  int w, h, cap, baseline;
  std::vector<Glyph> glyphs;
};

// Positions count from `first`, not from zero: Digits(24, 7, 9) puts 7 at 0, 8 at 24 and 9 at 48,
// so the next glyph can start at 72.
std::vector<Glyph> Digits(int width, int first = 0, int last = 9) {
  std::vector<Glyph> glyphs;
  for (int d = first; d <= last; ++d) glyphs.push_back({std::u32string(1, U'0' + d), (d - first) * width, width});
  return glyphs;
}

std::vector<Glyph> With(std::vector<Glyph> glyphs, std::initializer_list<Glyph> more) {
  glyphs.insert(glyphs.end(), more);
  return glyphs;
}

// The last glyph's x + w must not pass the strip's width, or its ink is cut: in NumStrip12, 160 +
// 8 = 168. The two pair strips split NumStrip24 at column 168, so a glyph in the high half sits
// 168 columns further left than in the full strip, as the point does at 240 - 168 = 72.
std::vector<Strip> Strips() {
  return {
      // clang-format off
      {"strip12.pgm", "NumStrip12", 168, 17, 12, 15,
       With(Digits(12), {{U".", 120, 8}, {U"m", 128, 8}, {U"A", 136, 8}, {U"V", 144, 8}, {U"W", 152, 8},
                         {U"C", 160, 8}})},
      {"strip16.pgm", "NumStrip16", 240, 23, 16, 20,
       With(Digits(16), {{U"m", 160, 16}, {U"A", 176, 16}, {U"V", 192, 16}, {U"W", 208, 16}, {U".", 224, 8},
                         {U":", 232, 8}})},
      {"strip20.pgm", "NumStrip20", 280, 29, 21, 25,
       With(Digits(20), {{U".", 200, 12}, {U"m", 212, 14}, {U"A", 226, 14}, {U"V", 240, 12}, {U"W", 252, 14},
                         {U"C", 266, 14}})},
      {"strip24.pgm", "NumStrip24", 336, 34, 25, 30,
       With(Digits(24), {{U".", 240, 16}, {U"m", 256, 16}, {U"A", 272, 16}, {U"V", 288, 16}, {U"W", 304, 16},
                         {U"C", 320, 16}})},
      {"strip_unit12.pgm", "NumStripUnit12", 220, 16, 11, 14,
       With(Digits(12), {{U"m", 120, 12}, {U"A", 132, 12}, {U"V", 144, 12}, {U"W", 156, 12}, {U"H", 168, 12},
                         {U".", 182, 6}, {U":", 190, 6}, {U"C", 196, 12}, {U"%", 208, 12}})},
      {"strip24_pair_low.pgm", "NumStrip24PairLow", 168, 34, 25, 30, Digits(24, 0, 6)},
      {"strip24_pair_high.pgm", "NumStrip24PairHigh", 168, 34, 25, 30,
       With(Digits(24, 7, 9), {{U".", 72, 16}, {U"m", 88, 16}, {U"A", 104, 16}, {U"V", 120, 16}, {U"W", 136, 16},
                               {U"C", 152, 16}})},
      // clang-format on
  };
}

// A large numeral font: a sheet of its ten digits, then its other glyphs.
struct Extra {
  const char* record;
  std::u32string text;  // empty: a round dot
  // A dot does not use cap and baseline, so they are 0 there.
  int w, h, cap, baseline;
};

// An empty prefix means a sheet without digits, whose digit fields then add nothing to its size.
// Otherwise the prefix begins each digit's record name, as in BigNum36Digit0.
struct Numerals {
  const char* file;
  const char* prefix;
  int digit_w, digit_h, cap, baseline;
  std::vector<Extra> extras;
};

std::vector<Numerals> NumeralSheets() {
  return {
      // clang-format off
      {"big36.pgm", "BigNum36", 32, 36, 29, 35, {}},
      {"big43.pgm", "BigNum43", 32, 43, 35, 42, {{"BigNumDot8", U"", 8, 8, 0, 0}}},
      {"big45.pgm", "BigNum45", 40, 45, 37, 43,
       {{"BigNum45UnitA", U"A", 24, 30, 22, 27}, {"BigNum45UnitV", U"V", 24, 30, 22, 27}}},
      {"big59.pgm", "BigNum59", 52, 59, 48, 56,
       {{"BigNum59Dot", U"", 16, 16, 0, 0}, {"BigNum59UnitC", U"°C", 52, 59, 48, 56},
        {"BigNum59UnitW", U"W", 64, 59, 48, 56}}},
      // Shared by the 36 and 45 pixel fonts.
      {"big_units.pgm", "", 0, 30, 0, 0,
       {{"BigNumDot12", U"", 12, 12, 0, 0}, {"BigNumUnitW", U"W", 32, 30, 22, 27},
        {"BigNumUnitC", U"°C", 20, 23, 17, 21}}},
      // clang-format on
  };
}

// The field widths are minimums that line up the columns; a longer name pushes the rest of its row
// to the right.
std::string Entry(const std::string& record, const std::string& file, int x, int y, int w, int h) {
  char line[160];
  std::snprintf(line, sizeof line, "%-20s coverage8 %-22s %3d %2d %2d %2d\n", record.c_str(), file.c_str(), x, y, w, h);
  return line;
}

bool DrawStrips(const std::string& folder, FontFace& face, std::string& manifest) {
  for (const Strip& s : Strips()) {
    GreySheet sheet(s.w, s.h);
    for (const Glyph& g : s.glyphs) {
      if (!DrawText(sheet, face, g.text, {g.x, 0, g.w, s.h, s.cap, s.baseline})) return false;
    }
    if (!WritePgm(folder + "/" + s.file, sheet)) return false;
    // A strip is one record covering the whole picture; its glyph positions do not reach the
    // manifest.
    manifest += Entry(s.record, s.file, 0, 0, s.w, s.h);
  }
  return true;
}

bool DrawNumerals(const std::string& folder, FontFace& face, std::string& manifest) {
  for (const Numerals& n : NumeralSheets()) {
    // The sheet is measured before drawing, since its size is fixed once made. BigNum59 needs 10 *
    // 52 + 16 + 52 + 64 = 652 columns.
    int width = n.digit_w * (n.prefix[0] != 0 ? 10 : 0);
    int height = n.digit_h;
    for (const Extra& e : n.extras) {
      width += e.w;
      // Extras may be taller than the digits, and big_units has no digits at all, so its height of
      // 30 comes from here.
      height = std::max(height, e.h);
    }
    GreySheet sheet(width, height);
    int x = 0;
    if (n.prefix[0] != 0) {
      for (int d = 0; d < 10; ++d, x += n.digit_w) {
        if (!DrawText(sheet, face, std::u32string(1, U'0' + d), {x, 0, n.digit_w, n.digit_h, n.cap, n.baseline})) {
          return false;
        }
        manifest += Entry(std::string(n.prefix) + "Digit" + std::to_string(d), n.file, x, 0, n.digit_w, n.digit_h);
      }
    }
    // The extras go on from the x where the digits ended: for BigNum59 they start at 520, 536 and
    // 588.
    for (const Extra& e : n.extras) {
      // In a 16 by 16 box the disc has its centre at row 8.8 and a radius of 6.4, so it spans rows
      // 2.4 to 15.2 and stays inside.
      if (e.text.empty()) {
        // The dot sits low in its box so that it meets the digits' baseline.
        DrawDisc(sheet, x + e.w / 2.0, e.h * 0.55, e.w * 0.4);
      } else if (!DrawText(sheet, face, e.text, {x, 0, e.w, e.h, e.cap, e.baseline})) {
        return false;
      }
      // An extra's record name is used as it stands, without the sheet's prefix.
      manifest += Entry(e.record, n.file, x, 0, e.w, e.h);
      x += e.w;
    }
    if (!WritePgm(folder + "/" + n.file, sheet)) return false;
  }
  return true;
}

}  // namespace

bool DrawNumberArt(const std::string& folder) {
  // Each face serves many boxes of different sizes; this works because DrawText sets the pixel
  // size anew for every call.
  FontFace strip_face(kStripFont, 0);
  FontFace numeral_face(kNumeralFont, 0);
  if (!strip_face.ok() || !numeral_face.ok()) {
    std::fprintf(stderr, "cannot load the DejaVu fonts (fonts-dejavu-core, fonts-dejavu-extra)\n");
    return false;
  }
  std::string manifest =
      "# The library's number fonts: anti-aliased digit strips and large numerals (coverage-8).\n"
      "# Drawn from DejaVu Sans (Condensed) Bold by `korvantis-art numbers`; the pictures may be\n"
      "# retouched by hand, but keep each glyph inside the box its font's layout gives it.\n"
      "# NAME               ENCODING  FILE                     X  Y  W  H\n";
  if (!DrawStrips(folder, strip_face, manifest) || !DrawNumerals(folder, numeral_face, manifest)) return false;
  std::ofstream out(folder + "/numbers.images", std::ios::binary | std::ios::trunc);
  out << manifest;
  return static_cast<bool>(out.flush());
}
