#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/asset_gen/diagnostics.h"
#include "tools/asset_gen/source_lines.h"

// Small unpacked coverage sprites placed by offsets, resources/screen/**/*.sprites:
//
//   table kRingMarkerSprites  C++ name of the table of sprite pointers
//   sprite 73 0 4 13          dx dy width height, then `height` rows of
//                             `width` coverage bytes in hex
//
// Each sprite is stored as dx, dy, width, height (one byte each) and its
// coverage bytes. Lines starting with '#' are comments.
struct SpriteTable {
  std::string file;
  std::string name;
  std::vector<std::vector<std::uint8_t>> sprites;
};

std::optional<SpriteTable> ParseSpriteTable(const SourceFile& source, Diagnostics& diagnostics);
