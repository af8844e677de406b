#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/asset_gen/diagnostics.h"
#include "tools/asset_gen/source_lines.h"

// The Chinese glyphs of one size, resources/screen/hanzi/*.glyphs:
//
//   code 12                   the HanziSize code they are drawn for
//   glyph 电                  the character, then its square rows of '.'
//                             (paper) and '#' (ink)
//
// Lines starting with '#' outside a glyph's rows are comments. The build
// puts into the index only the glyphs some screen text needs.
struct GlyphSet {
  std::string file;
  int code = 0;
  int pixels = 0;
  std::map<std::string, std::vector<std::string>> glyphs;  // by the UTF-8 character
};

std::optional<GlyphSet> ParseGlyphSet(const SourceFile& source, Diagnostics& diagnostics);

// The glyph file's text for the given glyphs, header comment first: how the
// capture tool writes them back.
std::string FormatGlyphSet(const std::string& header, const GlyphSet& set);
