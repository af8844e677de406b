#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/asset_gen/diagnostics.h"
#include "tools/asset_gen/glyph_set.h"
#include "tools/asset_gen/text_table.h"

// One Chinese character a text table prints at one HanziSize, and where.
struct GlyphNeed {
  GbkChar character;
  int code = 0;
  std::string file;
  int line = 0;
};

std::vector<GlyphNeed> CollectGlyphNeeds(const std::vector<TextTable>& tables);

// The glyph index of exactly the needed glyphs: 6-byte entries (lead, trail,
// u16 size code, u16 offset into the glyph area) ending with a 0xFF entry,
// and the glyph area with rows of whole bytes, bit 7 leftmost.
struct HanziIndex {
  std::vector<std::uint8_t> entries;
  std::vector<std::uint8_t> glyphs;
};

// Reports every needed glyph that the sets lack, naming the character, its
// size and the text that needs it.
std::optional<HanziIndex> BuildHanziIndex(const std::vector<GlyphNeed>& needs, const std::vector<GlyphSet>& sets,
                                          Diagnostics& diagnostics);
