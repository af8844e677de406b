#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/asset_gen/diagnostics.h"
#include "tools/asset_gen/source_lines.h"

// An ASCII bitmap font as committed in resources/screen/fonts/*.font:
//
//   font GuiFont6x12          C++ name of the packed table
//   cell 6 12                 glyph width and height in pixels
//   bits lsb-first            bit 0 (or, msb-first, bit 7) of a row byte is
//                             the leftmost of its eight pixels
//   chars 0x20-0x7E           the glyphs the table holds, in table order:
//                             a code range, or the characters themselves
//   glyph 0x41 A              then `height` rows of '.' (paper) and '#' (ink)
//
// Lines starting with '#' outside a glyph's rows are comments.
struct FontSource {
  std::string file;
  std::string name;
  int width = 0;
  int height = 0;
  bool msb_first = false;
  std::vector<std::uint8_t> chars;
  std::map<std::uint8_t, std::vector<std::string>> glyphs;

  int RowBytes() const { return (width + 7) / 8; }
  // The table: each glyph of `chars` in order, rows top down, RowBytes() per row.
  std::vector<std::uint8_t> Pack() const;
};

std::optional<FontSource> ParseFontSource(const SourceFile& source, Diagnostics& diagnostics);
