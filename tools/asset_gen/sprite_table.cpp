/*
 * Parses sprite files into byte strings ready to be stored. Each sprite line supplies the first
 * four bytes and the row count, and the rows below it are consumed in the same step, so the outer
 * loop meets only table lines, sprite lines and comments. Some errors let parsing go on to find
 * more, but any error makes the result nullopt.
 */
#include "tools/asset_gen/sprite_table.h"

std::optional<SpriteTable> ParseSpriteTable(const SourceFile& source, Diagnostics& diagnostics) {
  SpriteTable table{source.name, {}, {}};
  const std::size_t errors_before = diagnostics.errors().size();
  for (std::size_t i = 0; i < source.lines.size(); ++i) {
    if (IsBlankOrComment(source.lines[i])) continue;
    const std::vector<std::string> words = SplitWords(source.lines[i]);
    // Takes the line index as an argument so that a bad row is reported at its own line, not at
    // the sprite line.
    auto error = [&](std::size_t at, const std::string& message) {
      diagnostics.Error(source.name, static_cast<int>(at + 1), message);
    };
    if (words[0] == "table" && words.size() == 2 && IsIdentifier(words[1])) {
      table.name = words[1];
      continue;
    }
    if (words[0] != "sprite" || words.size() != 5) {
      error(i, "expected table NAME or sprite DX DY WIDTH HEIGHT");
      continue;
    }
    std::vector<std::uint8_t> sprite;
    for (int k = 1; k <= 4; ++k) {
      const auto v = ParseNumber(words[k]);
      if (!v || *v < 0 || *v > 255) {
        error(i, "sprite offsets and sizes are bytes");
        // Gives up instead of continuing: without a valid header the number of rows to skip is
        // unknown, and each would be reported as an unknown line.
        return std::nullopt;
      }
      sprite.push_back(static_cast<std::uint8_t>(*v));
    }
    const int width = sprite[2];
    const int height = sprite[3];
    for (int r = 0; r < height; ++r) {
      const std::size_t at = i + 1 + static_cast<std::size_t>(r);
      // Past the end of the file an empty row stands in, which fails the count check for any width
      // above 0.
      const std::vector<std::string> row =
          at < source.lines.size() ? SplitWords(source.lines[at]) : std::vector<std::string>{};
      if (static_cast<int>(row.size()) != width) {
        error(at, "a sprite row is " + std::to_string(width) + " hex bytes");
        return std::nullopt;
      }
      for (const std::string& byte : row) {
        // The prefix makes ParseNumber read base 16, so "10" means 16. The length test also
        // refuses "7", which has to be written "07".
        const auto v = ParseNumber("0x" + byte);
        if (!v || *v > 255 || byte.size() != 2) {
          error(at, "not a hex byte: " + byte);
          return std::nullopt;
        }
        sprite.push_back(static_cast<std::uint8_t>(*v));
      }
    }
    // Moves to the last row; the loop's ++i then reaches the next line. A 4 by 13 sprite skips 13
    // lines and is stored as 4 + 52 = 56 bytes.
    i += static_cast<std::size_t>(height);
    table.sprites.push_back(std::move(sprite));
  }
  if (table.name.empty()) diagnostics.Error(source.name, "a sprite file needs its table NAME line");
  if (diagnostics.errors().size() != errors_before) return std::nullopt;
  return table;
}
