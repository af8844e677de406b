#pragma once

#include <string>

// The HanziSize codes the glyph index holds glyphs for, and their square
// glyph sizes in pixels. A screen printing Chinese with any other code
// would find no glyph.
inline constexpr int kGlyphSizeCodes[] = {5, 12, 16, 19};

int GlyphPixelsForCode(int code);  // 0 when the index has no glyphs of that code
bool IsGlyphSizeCode(int code);
std::string GlyphSizeCodeList();  // "5, 12, 16 or 19"
