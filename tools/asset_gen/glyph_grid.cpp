/*
 * Checks drawn glyph rows and packs them into bits. ReadGlyphRows copies out the rows below a
 * header line once their width and characters hold, and PackGridRow turns one such row into bytes.
 */
#include "tools/asset_gen/glyph_grid.h"

bool ReadGlyphRows(const SourceFile& source, std::size_t header, int width, int height, std::vector<std::string>& rows,
                   Diagnostics& diagnostics) {
  for (int r = 0; r < height; ++r) {
    const std::size_t index = header + 1 + static_cast<std::size_t>(r);
    const int line_number = static_cast<int>(index + 1);
    // Rows accepted before a failure stay in `rows`, so a caller must discard it on false.
    if (index >= source.lines.size()) {
      diagnostics.Error(source.name, line_number, "the glyph needs " + std::to_string(height) + " rows");
      return false;
    }
    const std::string& row = source.lines[index];
    if (static_cast<int>(row.size()) != width || row.find_first_not_of(".#") != std::string::npos) {
      diagnostics.Error(source.name, line_number,
                        "a glyph row is " + std::to_string(width) + " cells of '.' and '#': " + row);
      return false;
    }
    rows.push_back(row);
  }
  return true;
}

std::vector<std::uint8_t> PackGridRow(const std::string& row, int row_bytes, bool msb_first) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(row_bytes), 0);
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (row[i] != '#') continue;
    // For cell 10 the byte is 1 and i % 8 is 2: msb_first sets bit 5 (0x20), otherwise bit 2
    // (0x04). row_bytes must be at least (row.size() + 7) / 8, as the index has no check.
    const int bit = msb_first ? 7 - static_cast<int>(i % 8) : static_cast<int>(i % 8);
    bytes[i / 8] = static_cast<std::uint8_t>(bytes[i / 8] | (1 << bit));
  }
  return bytes;
}
