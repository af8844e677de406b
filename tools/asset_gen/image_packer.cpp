/*
 * Compresses pixels with LZO1X-1 and puts a six-byte header in front. An empty result is the only
 * sign of failure, as a successful record holds at least its header.
 */
#include "tools/asset_gen/image_packer.h"

#include <lzo/lzo1x.h>

std::vector<std::uint8_t> PackImageRecord(std::uint16_t width, std::uint16_t height,
                                          std::span<const std::uint8_t> pixels) {
  // Runs lzo_init once, on the first call; the outcome is kept, so after a failed start later
  // calls return empty too.
  static const bool ready = lzo_init() == LZO_E_OK;
  if (!ready) return {};

  // Worst case growth of an LZO1X-1 stream over incompressible input.
  std::vector<std::uint8_t> packed(pixels.size() + pixels.size() / 16 + 64 + 3);
  std::vector<std::uint8_t> work(LZO1X_1_MEM_COMPRESS);
  // The compressor replaces this with the number of bytes it wrote.
  lzo_uint packed_length = packed.size();
  if (lzo1x_1_compress(pixels.data(), pixels.size(), packed.data(), &packed_length, work.data()) != LZO_E_OK ||
      packed_length > 0xFFFF) {
    return {};
  }

  std::vector<std::uint8_t> record;
  record.reserve(6 + packed_length);
  // Low byte first: a width of 300 becomes 2C 01.
  for (std::uint16_t v : {width, height, static_cast<std::uint16_t>(packed_length)}) {
    record.push_back(static_cast<std::uint8_t>(v & 0xFF));
    record.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  record.insert(record.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed_length));
  return record;
}
