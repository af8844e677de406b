/*
 * Converts between glyph file text and a GlyphSet. The parser takes the cell size from the code
 * line and hands the rows under each glyph line to ReadGlyphRows. The formatter writes the same
 * layout back in the map's key order. Comments are not kept in the set, so the caller has to
 * supply the header text.
 */
#include "tools/asset_gen/glyph_set.h"

#include "tools/asset_gen/glyph_grid.h"
#include "tools/asset_gen/hanzi_sizes.h"

std::optional<GlyphSet> ParseGlyphSet(const SourceFile& source, Diagnostics& diagnostics) {
  GlyphSet set;
  set.file = source.name;
  // The diagnostics may already hold errors from elsewhere; comparing with this count at the end
  // makes only errors added here fail the set.
  const std::size_t errors_before = diagnostics.errors().size();
  for (std::size_t i = 0; i < source.lines.size(); ++i) {
    const std::string& line = source.lines[i];
    if (IsBlankOrComment(line)) continue;
    const std::vector<std::string> words = SplitWords(line);
    auto error = [&](const std::string& message) { diagnostics.Error(source.name, static_cast<int>(i + 1), message); };
    if (words[0] == "code" && words.size() == 2) {
      const auto code = ParseNumber(words[1]);
      if (!code || !IsGlyphSizeCode(static_cast<int>(*code))) {
        error("the glyph index holds sizes " + GlyphSizeCodeList() + " only");
        return std::nullopt;
      }
      set.code = static_cast<int>(*code);
      set.pixels = GlyphPixelsForCode(set.code);
    } else if (words[0] == "glyph" && words.size() == 2) {
      if (set.pixels == 0) {
        error("the code line must come before the first glyph");
        return std::nullopt;
      }
      std::vector<std::string> rows;
      if (!ReadGlyphRows(source, i, set.pixels, set.pixels, rows, diagnostics)) return std::nullopt;
      // A repeated character keeps its first rows, and parsing goes on so that later errors show
      // up in the same run.
      if (!set.glyphs.emplace(words[1], std::move(rows)).second) error("glyph " + words[1] + " appears twice");
      // Steps over the rows just read, so a row starting with '#' is not taken for a comment. With
      // 20 pixels and the glyph line at index 3, i becomes 23 and the loop resumes at 24.
      i += static_cast<std::size_t>(set.pixels);
    } else {
      error("unknown line: " + line);
    }
  }
  if (set.code == 0) diagnostics.Error(source.name, "a glyph file needs its code line");
  if (diagnostics.errors().size() != errors_before) return std::nullopt;
  return set;
}

std::string FormatGlyphSet(const std::string& header, const GlyphSet& set) {
  std::string text = header;
  text += "code " + std::to_string(set.code) + "\n";
  for (const auto& [character, rows] : set.glyphs) {
    text += "\nglyph " + character + "\n";
    for (const std::string& row : rows) text += row + "\n";
  }
  return text;
}
