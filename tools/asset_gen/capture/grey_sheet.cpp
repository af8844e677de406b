/*
 * Draws anti-aliased text and discs into a coverage sheet and saves the sheet as a PGM picture.
 * DrawText first settles the pixel size of the face, then has Layout render the glyphs along a
 * pen, and only then inks them. Text and discs reach the sheet through Ink. DrawText leaves the
 * face at the size it ended with, so callers sharing a face cannot count on an earlier one.
 */
#include "tools/asset_gen/capture/grey_sheet.h"

#include <algorithm>
#include <fstream>

// Overlapping shapes keep the larger value instead of adding up: 100 over 180 stays 180.
void GreySheet::Ink(int x, int y, int v) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t& c = coverage[static_cast<std::size_t>(y) * width + x];
  c = static_cast<std::uint8_t>(std::min(255, std::max<int>(c, v)));
}

namespace {

struct Line {
  std::vector<RenderedGlyph> glyphs;
  std::vector<int> pens;
  int ink_left = 0;
  int ink_right = 0;
};

// Starts the pen at 0 and makes ink_right one past the last column. Blank glyphs move the pen but
// leave the ink extent alone.
bool Layout(FontFace& face, const std::u32string& text, Line& line) {
  line = {};
  int pen = 0;
  bool first = true;
  for (char32_t c : text) {
    RenderedGlyph g;
    if (!face.Render(c, FontFace::Mode::kGray, g)) return false;
    if (g.width > 0) {
      const int l = pen + g.left;
      const int r = pen + g.left + g.width;
      line.ink_left = first ? l : std::min(line.ink_left, l);
      line.ink_right = first ? r : std::max(line.ink_right, r);
      first = false;
    }
    line.glyphs.push_back(g);
    line.pens.push_back(pen);
    pen += g.advance;
  }
  return true;
}

}  // namespace

bool DrawText(GreySheet& sheet, FontFace& face, const std::u32string& text, const TextBox& box) {
  // Size the em so that a capital H is cap_height tall, then narrow it until it fits.
  int em = box.cap_height * 4 / 3;
  // The limit ends the search when hinting makes the height jump past cap_height, where em would
  // swing between two sizes.
  for (int tries = 0; tries < 40; ++tries) {
    RenderedGlyph h;
    if (!face.SetPixelSize(em, em) || !face.Render(U'H', FontFace::Mode::kGray, h)) return false;
    if (h.top == box.cap_height) break;
    em += h.top < box.cap_height ? 1 : -1;
  }
  Line line;
  // Only the width shrinks, so the em height found above stays.
  for (int width = em; width > 2; --width) {
    if (!face.SetPixelSize(width, em) || !Layout(face, text, line)) return false;
    if (line.ink_right - line.ink_left <= box.w - 1) break;
  }
  // With box.x 120, w 8 and ink from 1 to 7, shift is 120 and the first ink falls on column 121.
  const int shift = box.x + (box.w - (line.ink_right - line.ink_left)) / 2 - line.ink_left;
  for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
    const RenderedGlyph& g = line.glyphs[i];
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        const int sx = shift + line.pens[i] + g.left + x;
        const int sy = box.y + box.baseline - g.top + y;
        if (sx >= box.x && sx < box.x + box.w && sy >= box.y && sy < box.y + box.h) sheet.Ink(sx, sy, g.At(x, y));
      }
  }
  return true;
}

void DrawDisc(GreySheet& sheet, double cx, double cy, double r) {
  constexpr int kSub = 16;
  for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
    for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          const double px = x + (sx + 0.5) / kSub - cx;
          const double py = y + (sy + 0.5) / kSub - cy;
          inside += px * px + py * py <= r * r;
        }
      // Of 256 samples, 128 inside give 127 and all of them give 255.
      sheet.Ink(x, y, inside * 255 / (kSub * kSub));
    }
}

bool WritePgm(const std::string& path, const GreySheet& sheet) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "P5\n" << sheet.width << " " << sheet.height << "\n255\n";
  out.write(reinterpret_cast<const char*>(sheet.coverage.data()), static_cast<std::streamsize>(sheet.coverage.size()));
  return static_cast<bool>(out.flush());
}
