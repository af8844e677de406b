#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/asset_gen/diagnostics.h"
#include "tools/asset_gen/source_lines.h"

// Glyphs are drawn in the sources as rows of '.' (paper) and '#' (ink).

// Reads the `height` rows that follow the header line at `header`, each
// exactly `width` cells; reports what is wrong and returns false otherwise.
bool ReadGlyphRows(const SourceFile& source, std::size_t header, int width, int height, std::vector<std::string>& rows,
                   Diagnostics& diagnostics);

// One row as `row_bytes` bytes; with msb_first bit 7 of each byte is its
// leftmost pixel, otherwise bit 0.
std::vector<std::uint8_t> PackGridRow(const std::string& row, int row_bytes, bool msb_first);
