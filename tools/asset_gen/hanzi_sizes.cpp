/*
 * Maps a size code to its square glyph size and spells out the codes for messages. The switch
 * decides what is accepted, so kGlyphSizeCodes must be kept in step with it.
 */
#include "tools/asset_gen/hanzi_sizes.h"

int GlyphPixelsForCode(int code) {
  switch (code) {
    case 5: return 16;
    case 12: return 20;
    case 16: return 24;
    case 19: return 48;
    default: return 0;
  }
}

bool IsGlyphSizeCode(int code) { return GlyphPixelsForCode(code) != 0; }

std::string GlyphSizeCodeList() {
  std::string list;
  const int count = static_cast<int>(std::size(kGlyphSizeCodes));
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += i + 1 == count ? " or " : ", ";
    list += std::to_string(kGlyphSizeCodes[i]);
  }
  return list;
}
