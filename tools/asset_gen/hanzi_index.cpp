/*
 * Builds the glyph index from what the text tables print. CollectGlyphNeeds lists each character
 * with the sizes it is printed at, and BuildHanziIndex matches that list against the glyph sets.
 * It first checks all needs and gathers the distinct ones in sorted order, then writes entries and
 * glyph bytes side by side, so each entry's offset is the glyph area's length at that moment.
 */
#include "tools/asset_gen/hanzi_index.h"

#include <map>
#include <tuple>

#include "tools/asset_gen/glyph_grid.h"
#include "tools/asset_gen/hanzi_sizes.h"

std::vector<GlyphNeed> CollectGlyphNeeds(const std::vector<TextTable>& tables) {
  std::vector<GlyphNeed> needs;
  for (const TextTable& table : tables)
    for (const TextEntry& entry : table.entries)
      for (const GbkChar& c : entry.chars) {
        // Characters with a zero lead byte take no glyph from the index.
        if (c.lead == 0) continue;
        // An entry with two sizes gives two needs per character; one without sizes gives none.
        for (int code : entry.hanzi_sizes) needs.push_back({c, code, table.file, entry.line});
      }
  return needs;
}

std::optional<HanziIndex> BuildHanziIndex(const std::vector<GlyphNeed>& needs, const std::vector<GlyphSet>& sets,
                                          Diagnostics& diagnostics) {
  std::map<int, const GlyphSet*> by_code;
  for (const GlyphSet& set : sets) {
    if (!by_code.emplace(set.code, &set).second) {
      diagnostics.Error(set.file, "a second glyph file for HanziSize " + std::to_string(set.code));
    }
  }

  // Sorted by size code, then GBK code, so the index is the same every time.
  std::map<std::tuple<int, int, int>, const GlyphNeed*> wanted;
  for (const GlyphNeed& need : needs) {
    const auto key = std::make_tuple(need.code, need.character.lead, need.character.trail);
    const auto set = by_code.find(need.code);
    const int pixels = GlyphPixelsForCode(need.code);
    const std::string size = std::to_string(pixels) + "x" + std::to_string(pixels);
    if (set == by_code.end()) {
      diagnostics.Error(
          need.file, need.line,
          "no " + size + " glyph file (code " + std::to_string(need.code) + ") for \"" + need.character.utf8 + "\"");
    } else if (!set->second->glyphs.count(need.character.utf8)) {
      diagnostics.Error(need.file, need.line,
                        "no " + size + " glyph for \"" + need.character.utf8 + "\" (GBK " + GbkHex(need.character) +
                            ") at HanziSize " + std::to_string(need.code) + " in " + set->second->file +
                            "; tools/asset_gen/capture_hanzi.sh adds it");
    } else {
      // Keeps the first need for a key, so a character used by many texts is stored once. Only
      // needs whose set and glyph exist get here, which is what lets the at() lookups below
      // succeed.
      wanted.emplace(key, &need);
    }
  }
  if (!diagnostics.ok()) return std::nullopt;

  HanziIndex index;
  for (const auto& [key, need] : wanted) {
    const auto [code, lead, trail] = key;
    const std::size_t offset = index.glyphs.size();
    // Only the start of a glyph must fit in 16 bits; the last glyph's bytes may run past 0xFFFF.
    if (offset > 0xFFFF) {
      diagnostics.Error(need->file, need->line, "the glyph area outgrows its 16-bit offsets");
      return std::nullopt;
    }
    const GlyphSet& set = *by_code.at(code);
    for (const std::string& row : set.glyphs.at(need->character.utf8)) {
      // Rounds up to whole bytes: 20 pixels give (20 + 7) / 8 = 3 bytes per row, so 60 bytes per
      // glyph.
      const auto bytes = PackGridRow(row, (set.pixels + 7) / 8, true);
      index.glyphs.insert(index.glyphs.end(), bytes.begin(), bytes.end());
    }
    // The two u16 fields go low byte first: offset 300 (0x012C) is written as 2C 01.
    for (int v :
         {lead, trail, code & 0xFF, code >> 8, static_cast<int>(offset & 0xFF), static_cast<int>(offset >> 8)}) {
      index.entries.push_back(static_cast<std::uint8_t>(v));
    }
  }
  // GBK lead bytes end at 0xFE, so a lead of 0xFF cannot be mistaken for a character.
  for (int v : {0xFF, 0, 0, 0, 0, 0}) index.entries.push_back(static_cast<std::uint8_t>(v));
  return index;
}
