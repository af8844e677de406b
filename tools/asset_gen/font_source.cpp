/*
 * Parses the text form of a bitmap font and packs its glyphs into a byte table. ParseFontSource
 * walks the lines by directive, collecting the character list and the glyph rows separately, and
 * checks at the end that each listed character has a glyph. Pack relies on that check. Most errors
 * are only recorded so that parsing can go on, but any error recorded here makes the result empty.
 */
#include "tools/asset_gen/font_source.h"

#include "tools/asset_gen/glyph_grid.h"

namespace {

bool ParseChars(const std::vector<std::string>& words, std::vector<std::uint8_t>& chars) {
  if (words.size() != 2) return false;
  const std::string& listed = words[1];
  const std::size_t dash = listed.find('-', 1);
  if (listed.rfind("0x", 0) == 0 && dash != std::string::npos) {
    const auto first = ParseNumber(listed.substr(0, dash));
    const auto last = ParseNumber(listed.substr(dash + 1));
    if (!first || !last || *first < 0x20 || *last > 0x7E || *first > *last) return false;
    // Appends to the list, so several chars lines add up in file order.
    for (long c = *first; c <= *last; ++c) chars.push_back(static_cast<std::uint8_t>(c));
    return true;
  }
  for (char c : listed) {
    // Where char is signed, bytes above 0x7F are negative and fail the first test; where it is
    // unsigned, they fail the second.
    if (c < 0x20 || c > 0x7E) return false;
    chars.push_back(static_cast<std::uint8_t>(c));
  }
  return true;
}

}  // namespace

// Every entry of `chars` must have a glyph, since at() throws otherwise. A 6 by 12 font with 95
// characters packs into 95 * 12 * 1 = 1140 bytes.
std::vector<std::uint8_t> FontSource::Pack() const {
  std::vector<std::uint8_t> table;
  for (std::uint8_t c : chars) {
    const std::vector<std::string>& rows = glyphs.at(c);
    for (const std::string& row : rows) {
      const std::vector<std::uint8_t> bytes = PackGridRow(row, RowBytes(), msb_first);
      table.insert(table.end(), bytes.begin(), bytes.end());
    }
  }
  return table;
}

std::optional<FontSource> ParseFontSource(const SourceFile& source, Diagnostics& diagnostics) {
  FontSource font;
  font.file = source.name;
  // The diagnostics may already hold errors from other sources, so success is judged by whether
  // the count has grown.
  const std::size_t errors_before = diagnostics.errors().size();
  auto error = [&](std::size_t index, const std::string& message) {
    diagnostics.Error(source.name, static_cast<int>(index + 1), message);
  };

  for (std::size_t i = 0; i < source.lines.size(); ++i) {
    const std::string& line = source.lines[i];
    if (IsBlankOrComment(line)) continue;
    const std::vector<std::string> words = SplitWords(line);
    const std::string& directive = words[0];
    if (directive == "font" && words.size() == 2) {
      font.name = words[1];
    } else if (directive == "cell" && words.size() == 3) {
      const auto w = ParseNumber(words[1]);
      const auto h = ParseNumber(words[2]);
      if (!w || !h || *w < 1 || *w > 64 || *h < 1 || *h > 64) {
        error(i, "cell needs a width and a height of 1 to 64 pixels");
      } else {
        font.width = static_cast<int>(*w);
        font.height = static_cast<int>(*h);
      }
    } else if (directive == "bits" && words.size() == 2 && (words[1] == "lsb-first" || words[1] == "msb-first")) {
      font.msb_first = words[1] == "msb-first";
    } else if (directive == "chars") {
      if (!ParseChars(words, font.chars)) error(i, "chars needs a range such as 0x20-0x7E or the characters");
    } else if (directive == "glyph" && words.size() >= 2) {
      const auto code = ParseNumber(words[1]);
      if (!code || *code < 0x20 || *code > 0x7E) {
        error(i, "glyph needs a printable ASCII code such as 0x41");
        continue;
      }
      // Without a height there is no telling where the glyph's rows end, so parsing stops here.
      if (font.height == 0) {
        error(i, "the cell size must come before the first glyph");
        return std::nullopt;
      }
      std::vector<std::string> rows;
      if (!ReadGlyphRows(source, i, font.width, font.height, rows, diagnostics)) return std::nullopt;
      if (!font.glyphs.emplace(static_cast<std::uint8_t>(*code), std::move(rows)).second) {
        error(i, "glyph " + words[1] + " appears twice");
      }
      // Skips the rows just read, or they would be taken for directives and comments. With the
      // glyph line at index 5 and height 12, i becomes 17 and the loop moves on to 18.
      i += static_cast<std::size_t>(font.height);
    } else {
      error(i, "unknown line: " + line);
    }
  }
  if (font.name.empty() || font.width == 0 || font.chars.empty()) {
    diagnostics.Error(source.name, "a font needs its font, cell and chars lines");
    return std::nullopt;
  }
  // Reports all missing characters in one run. A glyph that `chars` does not list is no error;
  // Pack leaves it out.
  for (std::uint8_t c : font.chars) {
    if (!font.glyphs.count(c)) {
      diagnostics.Error(source.name, "no glyph for the character '" + std::string(1, static_cast<char>(c)) + "'");
    }
  }
  if (diagnostics.errors().size() != errors_before) return std::nullopt;
  return font;
}
