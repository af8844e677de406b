/*
 * Reads picture lists and turns the pictures they name into raw record pixels. ParseImageManifest
 * checks the text of each line and collects the entries without opening a picture. LoadEntryPixels
 * later takes one entry, reads its picture with ReadNetpbm, checks channels and region against it,
 * and converts the samples row by row to the entry's encoding.
 */
#include "tools/asset_gen/image_manifest.h"

#include "tools/asset_gen/netpbm.h"

namespace {

bool ParseEncoding(const std::string& word, PixelEncoding& encoding) {
  if (word == "coverage8") {
    encoding = PixelEncoding::kCoverage8;
  } else if (word == "coverage6") {
    encoding = PixelEncoding::kCoverage6;
  } else if (word == "color") {
    encoding = PixelEncoding::kColor;
  } else {
    return false;
  }
  return true;
}

// Scales a sample to 0..top, rounding to nearest.
int Scale(int v, int maxval, int top) { return (v * top + maxval / 2) / maxval; }

}  // namespace

// A bad line is reported and left out while the rest is still read. The manifest is returned
// either way, so a caller learns of errors only from the diagnostics.
ImageManifest ParseImageManifest(const SourceFile& source, Diagnostics& diagnostics) {
  ImageManifest manifest{source.name, {}, {}};
  for (std::size_t i = 0; i < source.lines.size(); ++i) {
    if (IsBlankOrComment(source.lines[i])) continue;
    const int line = static_cast<int>(i + 1);
    const std::vector<std::string> words = SplitWords(source.lines[i]);
    if (!words.empty() && words[0] == "namespace") {
      // The first word alone selects this branch, so no picture can be named `namespace`.
      if (words.size() != 2 || !IsIdentifier(words[1]) || !manifest.entries.empty() || !manifest.name_space.empty()) {
        diagnostics.Error(source.name, line, "namespace NAME comes once, before the pictures");
      } else {
        manifest.name_space = words[1];
      }
      continue;
    }
    ImageEntry entry;
    entry.line = line;
    // The word count is tested first because the later conditions index words[0] and words[1].
    if ((words.size() != 3 && words.size() != 7) || !IsIdentifier(words[0]) ||
        !ParseEncoding(words[1], entry.encoding)) {
      diagnostics.Error(source.name, line, "expected NAME coverage8|coverage6|color FILE [X Y W H]");
      continue;
    }
    entry.name = words[0];
    entry.file = words[2];
    if (words.size() == 7) {
      int* fields[] = {&entry.x, &entry.y, &entry.w, &entry.h};
      bool ok = true;
      for (int k = 0; k < 4; ++k) {
        const auto v = ParseNumber(words[3 + k]);
        // Once one number fails, ok stays false and no later field is written. The upper bound
        // also keeps x + w and y + h far from int overflow in LoadEntryPixels and lets w and h fit
        // the 16-bit record sizes.
        ok = ok && v && *v >= 0 && *v <= 65535;
        if (ok) *fields[k] = static_cast<int>(*v);
      }
      if (!ok) {
        diagnostics.Error(source.name, line, "the part to cut out is four numbers: X Y W H");
        continue;
      }
      entry.has_region = true;
    }
    manifest.entries.push_back(entry);
  }
  return manifest;
}

bool LoadEntryPixels(const ImageManifest& manifest, const ImageEntry& entry, const std::string& picture_path,
                     PackedPicture& out, Diagnostics& diagnostics) {
  auto fail = [&](const std::string& message) {
    diagnostics.Error(manifest.file, entry.line, entry.file + ": " + message);
    return false;
  };
  std::string error;
  const auto image = ReadNetpbm(picture_path, error);
  if (!image) return fail(error);
  const bool color = entry.encoding == PixelEncoding::kColor;
  // Catches both mismatches: a color entry with a grey picture and a coverage entry with a
  // three-channel one.
  if (color != (image->channels == 3))
    return fail(color ? "a color record needs a PPM picture" : "a coverage record needs a grey PGM picture");
  int x0 = 0, y0 = 0, w = image->width, h = image->height;
  if (entry.has_region) {
    x0 = entry.x, y0 = entry.y, w = entry.w, h = entry.h;
    // The region's end is exclusive: in a picture 100 wide, X 90 with W 10 fits, and W 11 does
    // not.
    if (x0 + w > image->width || y0 + h > image->height) return fail("the part to cut out lies outside the picture");
  }
  // Neither cast loses bits, since ReadNetpbm and the manifest parser both limit sizes to 65535.
  out.width = static_cast<std::uint16_t>(w);
  out.height = static_cast<std::uint16_t>(h);
  out.pixels.clear();
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      if (entry.encoding == PixelEncoding::kCoverage8) {
        out.pixels.push_back(static_cast<std::uint8_t>(Scale(image->Sample(x, y, 0), image->maxval, 255)));
      } else if (entry.encoding == PixelEncoding::kCoverage6) {
        out.pixels.push_back(static_cast<std::uint8_t>(Scale(image->Sample(x, y, 0), image->maxval, 63)));
      } else {
        // Samples are brought to 8 bits first and then cut to 5, 6 and 5 bits. Full red gives r =
        // 31 and c = 0xF800, stored low byte first as 00 F8.
        const int r = Scale(image->Sample(x, y, 0), image->maxval, 255) >> 3;
        const int g = Scale(image->Sample(x, y, 1), image->maxval, 255) >> 2;
        const int b = Scale(image->Sample(x, y, 2), image->maxval, 255) >> 3;
        const int c = (r << 11) | (g << 5) | b;
        out.pixels.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.pixels.push_back(static_cast<std::uint8_t>(c >> 8));
      }
    }
  }
  return true;
}
