/*
 * Keeps the .glyphs files in step with the characters that the text tables print. CaptureHanzi
 * gathers the needed characters by size code, then handles one size after another: glyphs found in
 * the old file are carried over and the others go through Render and Place. Each file is written
 * before the next size starts, so a failure at a later size leaves the earlier files already
 * updated.
 */
#include "tools/asset_gen/capture/hanzi_capture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "tools/asset_gen/capture/freetype_face.h"
#include "tools/asset_gen/glyph_set.h"
#include "tools/asset_gen/hanzi_index.h"
#include "tools/asset_gen/hanzi_sizes.h"

namespace fs = std::filesystem;

namespace {

const char kZenHei[] = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
constexpr int kZenHeiFace = 0;
constexpr int kZenHeiSharpFace = 2;  // hand-tuned bitmaps at 16 pixels

std::string GlyphFileName(int code) {
  const int px = GlyphPixelsForCode(code);
  return "hanzi_" + std::to_string(px) + ".glyphs";
}

std::string Header(int code) {
  const int px = GlyphPixelsForCode(code);
  const std::string size = std::to_string(px) + " x " + std::to_string(px);
  return "# " + size + " Chinese glyphs for HanziSize " + std::to_string(code) +
         " (ink '#', paper '.'): the characters the screen texts print at this size.\n"
         "# Rendered from WenQuanYi Zen Hei (fonts-wqy-zenhei, GNU GPL v2 with its font embedding\n"
         "# exception) by tools/asset_gen/capture_hanzi.sh, which adds what new texts need and drops\n"
         "# what no text uses; glyphs kept are left as they are, hand edits included.\n\n";
}

// Expects exactly one character of two to four bytes; ASCII must not come here. The bytes E7 94 B5
// give 0x7000 | 0x500 | 0x35 = 0x7535.
char32_t DecodeUtf8(const std::string& s) {
  // The step through unsigned char stops bytes above 0x7F from being sign-extended where char is
  // signed.
  const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  if (s.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (s.size() == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

// The glyph centred on the em square's middle, moved inside the cell if it
// would stick out.
std::vector<std::string> Place(const RenderedGlyph& g, int cell, int baseline) {
  std::vector<std::string> rows(static_cast<std::size_t>(cell), std::string(static_cast<std::size_t>(cell), '.'));
  // Centres the advance, not the ink, so the font's side bearings count: cell 16, advance 14 and
  // left 1 give column 2.
  int x0 = (cell - g.advance) / 2 + g.left;
  int y0 = baseline - g.top;
  // The outer max wins for a glyph wider than the cell: it starts at column 0 and the bounds test
  // below cuts its right side.
  x0 = std::max(0, std::min(x0, cell - g.width));
  y0 = std::max(0, std::min(y0, cell - g.height));
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      const int cx = x0 + x;
      const int cy = y0 + y;
      if (g.At(x, y) >= 128 && cx >= 0 && cx < cell && cy >= 0 && cy < cell) rows[cy][cx] = '#';
    }
  return rows;
}

bool Render(int code, const std::string& character, std::vector<std::string>& rows) {
  const int px = GlyphPixelsForCode(code);
  // The 16-pixel size takes the face with hand-tuned bitmaps in plain mono; the other sizes ask
  // for auto-hinting.
  const bool sharp = px == 16;
  FontFace face(kZenHei, sharp ? kZenHeiSharpFace : kZenHeiFace);
  if (!face.ok() || !face.SetPixelSize(sharp ? 0 : px, px)) return false;
  RenderedGlyph g;
  if (!face.Render(DecodeUtf8(character), sharp ? FontFace::Mode::kMono : FontFace::Mode::kMonoAutoHinted, g)) {
    return false;
  }
  const int ascent = face.Ascender();
  const int descent = face.Descender();
  // Splits the cell in the ratio of ascent to descent, rounded to the nearest row: px 24, ascent
  // 23 and descent 5 give 566 / 28 = 20. Without usable metrics the baseline is the cell's bottom
  // edge.
  const int baseline = ascent + descent > 0 ? (px * ascent + (ascent + descent) / 2) / (ascent + descent) : px;
  rows = Place(g, px, baseline);
  return true;
}

std::vector<TextTable> ReadTextTables(const fs::path& root, Diagnostics& diagnostics) {
  std::vector<TextTable> tables;
  for (const char* folder : {"devices", "resources/screen"}) {
    // The directory iterator throws on a folder that does not exist.
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() != ".texts") continue;
      // Errors name the file relative to the root, whatever directory the tool was started with.
      const std::string name = entry.path().lexically_relative(root).generic_string();
      if (const auto source = ReadSourceFile(entry.path().string(), name)) {
        if (auto table = ParseTextTable(*source, diagnostics)) tables.push_back(std::move(*table));
      }
    }
  }
  return tables;
}

}  // namespace

bool CaptureHanzi(const std::string& root_path) {
  const fs::path root(root_path);
  const fs::path folder = root / "resources/screen/hanzi";
  Diagnostics diagnostics;
  const std::vector<TextTable> tables = ReadTextTables(root, diagnostics);
  // Must stop before any file is touched: a table that failed to parse is absent from the list,
  // and its glyphs would be dropped as unused.
  if (!diagnostics.ok()) {
    for (const std::string& e : diagnostics.errors()) std::fprintf(stderr, "%s\n", e.c_str());
    return false;
  }
  // The sets merge repeated needs and sort them by UTF-8 bytes, so the order does not depend on
  // how the directories were walked.
  std::map<int, std::set<std::string>> needed;
  for (const GlyphNeed& need : CollectGlyphNeeds(tables)) needed[need.code].insert(need.character.utf8);

  for (int code : kGlyphSizeCodes) {
    const fs::path path = folder / GlyphFileName(code);
    GlyphSet kept;
    kept.code = code;
    kept.pixels = GlyphPixelsForCode(code);
    if (const auto source = ReadSourceFile(path.string(), path.filename().string())) {
      if (const auto old = ParseGlyphSet(*source, diagnostics)) kept.glyphs = old->glyphs;
    }
    // Copies the code and pixel size; the glyphs are then refilled with needed ones only.
    GlyphSet fresh = kept;
    fresh.glyphs.clear();
    for (const std::string& character : needed[code]) {
      const auto old = kept.glyphs.find(character);
      if (old != kept.glyphs.end()) {
        fresh.glyphs.insert(*old);
        continue;
      }
      std::vector<std::string> rows;
      if (!Render(code, character, rows)) {
        std::fprintf(stderr, "WenQuanYi Zen Hei has no glyph for %s\n", character.c_str());
        return false;
      }
      std::printf("added %s at HanziSize %d\n", character.c_str(), code);
      fresh.glyphs.emplace(character, std::move(rows));
    }
    // A size without glyphs gets no new file, but an existing file is still rewritten to drop its
    // unused glyphs.
    if (fresh.glyphs.empty() && !fs::exists(path)) continue;
    fs::create_directories(folder);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << FormatGlyphSet(Header(code), fresh);
    // Flushing here brings out write errors such as a full disk, which the stream's destructor
    // would hide.
    if (!out.flush()) return false;
  }
  if (!diagnostics.ok()) {
    for (const std::string& e : diagnostics.errors()) std::fprintf(stderr, "%s\n", e.c_str());
    return false;
  }
  return true;
}
