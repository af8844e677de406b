#pragma once

#include <string>
#include <vector>

#include "tools/asset_gen/font_source.h"
#include "tools/asset_gen/hanzi_index.h"
#include "tools/asset_gen/image_manifest.h"
#include "tools/asset_gen/sprite_table.h"
#include "tools/asset_gen/text_table.h"

// The text of each generated C++ file. The declarations of the fonts, the
// glyph index and the sprites live in the library's own headers; pictures
// and text tables get generated headers, included as "gui_assets/<file>".

std::string FontTablesCpp(const std::vector<FontSource>& fonts);
std::string HanziIndexCpp(const HanziIndex& index, const std::vector<std::string>& sources);
std::string SpriteTableCpp(const SpriteTable& table);

struct NamedRecord {
  std::string name;
  std::string what;  // "168 x 17 coverage8", for the header's comment
  std::vector<std::uint8_t> bytes;
};
std::string ImagesHeader(const std::string& source, const std::string& name_space,
                         const std::vector<NamedRecord>& records);
std::string ImagesCpp(const std::string& source, const std::string& name_space, const std::string& header,
                      const std::vector<NamedRecord>& records);

std::string TextsHeader(const TextTable& table);
std::string TextsCpp(const TextTable& table, const std::string& header);
