#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/asset_gen/diagnostics.h"
#include "tools/asset_gen/source_lines.h"

// A list of packed pictures, resources/screen/**/*.images, one per line:
//
//   NAME ENCODING FILE [X Y W H]
//
// NAME is the C++ name of the record, ENCODING one of coverage8 (grey
// 0..255), coverage6 (grey 0..63) or color (RGB565), FILE a PGM or PPM
// picture beside the list, and X Y W H an optional part of it to cut out
// (a sheet of glyphs, say). Lines starting with '#' are comments. An
// instrument's list starts with `namespace NAME`, its own namespace, which
// the generated records are declared in; without it they are global.
enum class PixelEncoding { kCoverage8, kCoverage6, kColor };

struct ImageEntry {
  int line = 0;
  std::string name;
  PixelEncoding encoding = PixelEncoding::kCoverage8;
  std::string file;  // as written, relative to the list
  bool has_region = false;
  int x = 0, y = 0, w = 0, h = 0;
};

struct ImageManifest {
  std::string file;
  std::vector<ImageEntry> entries;
  std::string name_space;  // empty: global
};

ImageManifest ParseImageManifest(const SourceFile& source, Diagnostics& diagnostics);

// The raw record pixels of an entry: `picture_path` is where its FILE is.
// Empty (with a message) when the picture does not suit the entry.
struct PackedPicture {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::vector<std::uint8_t> pixels;
};
bool LoadEntryPixels(const ImageManifest& manifest, const ImageEntry& entry, const std::string& picture_path,
                     PackedPicture& out, Diagnostics& diagnostics);
