#include "tools/render/png_writer.h"

#include <zlib.h>

#include <fstream>

#include "tools/render/png_chunks.h"

void PutPngU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutPngU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void PutPngChunk(std::vector<std::uint8_t>& out, const char type[5], const std::vector<std::uint8_t>& data) {
  PutPngU32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutPngU32(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

void PutPngStart(std::vector<std::uint8_t>& out, int width, int height) {
  out.insert(out.end(), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
  std::vector<std::uint8_t> header;
  PutPngU32(header, static_cast<std::uint32_t>(width));
  PutPngU32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit truecolour, deflate, no interlace
  PutPngChunk(out, "IHDR", header);
}

std::vector<std::uint8_t> DeflateRows(const RgbImage& image, int x, int y, int width, int height) {
  // Filter "up" on every row: screens are mostly flat areas.
  const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
  const std::size_t span = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> raw;
  raw.reserve((span + 1) * static_cast<std::size_t>(height));
  for (int row = y; row < y + height; ++row) {
    raw.push_back(2);
    const std::uint8_t* here = &image.rgb[row * stride + static_cast<std::size_t>(x) * 3];
    const std::uint8_t* above = row > y ? here - stride : nullptr;
    for (std::size_t i = 0; i < span; ++i) {
      raw.push_back(static_cast<std::uint8_t>(here[i] - (above != nullptr ? above[i] : 0)));
    }
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packed_size);
  compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 6);
  packed.resize(packed_size);
  return packed;
}

std::vector<std::uint8_t> EncodePng(const RgbImage& image) {
  std::vector<std::uint8_t> out;
  PutPngStart(out, image.width, image.height);
  PutPngChunk(out, "IDAT", DeflateRows(image, 0, 0, image.width, image.height));
  PutPngChunk(out, "IEND", {});
  return out;
}

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

bool WritePng(const std::string& path, const RgbImage& image) { return WriteFileBytes(path, EncodePng(image)); }
