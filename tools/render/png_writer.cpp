/*
 * Encodes an RGB picture as PNG bytes and writes bytes to a file. EncodePng appends the start, one
 * data chunk from DeflateRows and the end chunk to a single byte vector. The chunk helpers and
 * DeflateRows can also be called on their own, the latter for a part of a picture.
 */
#include "tools/render/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>

#include "tools/render/png_chunks.h"

void PutPngU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutPngU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// `type` is four letters; its closing null is not written. The checksum starts after the length
// field, so `start` is taken once the length is in.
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

// Row by row through one small buffer: a whole filtered copy of the picture
// and a zeroed worst-case output would be fresh memory on every call, and
// touching it costs more than compressing a screen.
std::vector<std::uint8_t> DeflateRows(const RgbImage& image, int x, int y, int width, int height,
                                      PngCompression compression) {
  const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
  const std::size_t span = static_cast<std::size_t>(width) * 3;
  z_stream stream{};
  deflateInit(&stream, compression == PngCompression::kFast ? Z_BEST_SPEED : 6);
  std::vector<std::uint8_t> packed;
  std::vector<std::uint8_t> row(span + 1);
  std::uint8_t chunk[16384];
  // Runs deflate until it leaves room in `chunk`, the sign that it has no more output waiting and
  // has used up its input. Only then may `row` be filled again, since the stream points into it.
  auto pump = [&](int flush) {
    do {
      stream.next_out = chunk;
      stream.avail_out = sizeof chunk;
      deflate(&stream, flush);
      packed.insert(packed.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    } while (stream.avail_out == 0);
  };
  for (int r = y; r < y + height; ++r) {
    // Filter "up" on every row: screens are mostly flat areas.
    const std::size_t at = r * stride + static_cast<std::size_t>(x) * 3;
    const std::uint8_t* here = &image.rgb[at];
    row[0] = 2;
    if (r == y) {
      // The first row of the rectangle has no row above it, which filter "up" counts as zeros, so
      // its bytes go in unchanged. This holds for y > 0 too, because a decoder sees only the
      // rectangle.
      std::copy(here, here + span, row.begin() + 1);
    } else {
      const std::uint8_t* above = &image.rgb[at - stride];
      // The difference wraps at 256: 10 below 250 is stored as 16, and a reader gets 16 + 250 =
      // 266, which is 10 again.
      for (std::size_t i = 0; i < span; ++i) row[i + 1] = static_cast<std::uint8_t>(here[i] - above[i]);
    }
    stream.next_in = row.data();
    stream.avail_in = static_cast<uInt>(row.size());
    pump(Z_NO_FLUSH);
  }
  // Writes out what zlib still holds back and ends the stream; without it the data would be cut
  // short.
  pump(Z_FINISH);
  deflateEnd(&stream);
  return packed;
}

std::vector<std::uint8_t> EncodePng(const RgbImage& image, PngCompression compression) {
  std::vector<std::uint8_t> out;
  PutPngStart(out, image.width, image.height);
  PutPngChunk(out, "IDAT", DeflateRows(image, 0, 0, image.width, image.height, compression));
  PutPngChunk(out, "IEND", {});
  return out;
}

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing first brings out errors that buffering would hide until the file closes. A failed
  // open also ends here as false.
  return static_cast<bool>(out.flush());
}

bool WritePng(const std::string& path, const RgbImage& image) { return WriteFileBytes(path, EncodePng(image)); }
