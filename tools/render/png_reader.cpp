/*
 * Decodes PNG bytes into an RGB picture. DecodePng walks the chunks, checks each checksum, sizes
 * the picture from the header and gathers the compressed data, which PaintPngRows then inflates
 * and unfilters row by row. ReadPng does the same for a file and puts its path before the message.
 */
#include "tools/render/png_reader.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// Big-endian, as PNG stores numbers: 00 00 01 E0 is 480.
std::uint32_t U32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Picks the neighbour nearest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 12 the estimate is 18, the distances are 8, 2 and 6, and b wins.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Pictures past this many pixels are not ours (an LCD is at most 480 x 320),
// and a damaged header must not ask for gigabytes.
constexpr std::uint64_t kMostPixels = 1u << 24;

}  // namespace

bool PaintPngRows(const std::vector<std::uint8_t>& zdata, int x, int y, int width, int height, RgbImage& into) {
  const std::size_t span = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> raw((span + 1) * static_cast<std::size_t>(height));
  uLongf size = static_cast<uLongf>(raw.size());
  // The data must inflate to exactly one filter byte plus span bytes for each row, so a 480-pixel
  // row takes 1441.
  if (uncompress(raw.data(), &size, zdata.data(), static_cast<uLong>(zdata.size())) != Z_OK || size != raw.size())
    return false;
  std::vector<std::uint8_t> prev(span, 0), row(span);
  for (int r = 0; r < height; ++r) {
    const std::uint8_t filter = raw[r * (span + 1)];
    const std::uint8_t* in = &raw[r * (span + 1) + 1];
    for (std::size_t i = 0; i < span; ++i) {
      // a is the same channel one pixel to the left, b the byte above and c the one above left;
      // outside the rectangle they count as 0.
      const int a = i >= 3 ? row[i - 3] : 0, b = prev[i], c = i >= 3 ? prev[i - 3] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        case 3: predicted = (a + b) / 2; break;
        case 4: predicted = Paeth(a, b, c); break;
        default: return false;
      }
      // The sum wraps at 256, as the filters require: 250 + 10 gives 4.
      row[i] = static_cast<std::uint8_t>(in[i] + predicted);
    }
    std::copy(row.begin(), row.end(), &into.rgb[(static_cast<std::size_t>(y + r) * into.width + x) * 3]);
    // The filters predict from restored bytes, so the finished row is kept, not the filtered one.
    prev = row;
  }
  return true;
}

bool DecodePng(const std::vector<std::uint8_t>& file, RgbImage& image, std::string& error) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin())) {
    error = "not a PNG file";
    return false;
  }
  std::vector<std::uint8_t> zdata;
  bool have_header = false;
  // 12 bytes are the length, type and checksum around a chunk's data. The condition also keeps the
  // subtraction below from wrapping.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = U32(&file[at]);
    if (length > file.size() - at - 12) break;
    const std::string type(file.begin() + static_cast<long>(at) + 4, file.begin() + static_cast<long>(at) + 8);
    const std::uint8_t* data = &file[at + 8];
    if (crc32(0, &file[at + 4], length + 4) != U32(data + length)) {
      error = "damaged PNG: " + type + " has a bad checksum";
      return false;
    }
    at += 12 + length;
    if (type == "IHDR" && length >= 13) {
      const std::uint32_t width = U32(data), height = U32(data + 4);
      if (data[8] != 8 || data[9] != 2 || data[12] != 0) {
        error = "only 8-bit RGB PNGs without interlace can be read, as korvantis-render writes them";
        return false;
      }
      // Multiplied in 64 bits, because 65536 x 65536 would wrap to 0 in 32 and pass.
      if (width == 0 || height == 0 || std::uint64_t{width} * height > kMostPixels) {
        error = "a PNG of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is not an LCD picture";
        return false;
      }
      image = RgbImage(static_cast<int>(width), static_cast<int>(height), 0);
      have_header = true;
    } else if (type == "IDAT") {
      // The compressed stream may be split over several chunks at any byte, so it is decoded only
      // once IEND is reached.
      zdata.insert(zdata.end(), data, data + length);
    } else if (type == "IEND") {
      if (have_header && PaintPngRows(zdata, 0, 0, image.width, image.height, image)) return true;
      break;
    }
  }
  error = "damaged PNG: its picture does not decode";
  return false;
}

bool ReadPng(const std::string& path, RgbImage& image, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (DecodePng(file, image, error)) return true;
  error = path + ": " + error;
  return false;
}
