#include "gui/image_record.h"

#include <lzo/lzo1x.h>

#include <unordered_map>

namespace {

bool LzoReady() {
  static const bool ready = lzo_init() == LZO_E_OK;
  return ready;
}

// An LZO1X stream cannot produce more than about 255 bytes per input byte,
// so a record that claims more is damaged; saying so up front keeps a bad
// header from asking for gigabytes.
bool CouldFill(std::size_t packed, std::size_t size) { return size <= packed * 256 + 256; }

}  // namespace

ImageRecordHeader ReadImageRecordHeader(const std::uint8_t* record) noexcept {
  auto u16 = [record](int at) { return static_cast<std::uint16_t>(record[at] | (record[at + 1] << 8)); };
  return {u16(0), u16(2), u16(4)};
}

UnpackedImage::UnpackedImage(const std::uint8_t* record, int bytes_per_pixel) {
  const ImageRecordHeader h = ReadImageRecordHeader(record);
  const std::size_t size = std::size_t{h.width} * h.height * bytes_per_pixel;
  if (!CouldFill(h.packed_length, size) || !LzoReady()) return;

  // One spare byte so that a stream running past the picture is caught.
  auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size + 1);
  lzo_uint produced = size + 1;
  const int rc =
      lzo1x_decompress_safe(record + kImageRecordHeaderSize, h.packed_length, buffer.get(), &produced, nullptr);
  if (rc != LZO_E_OK || produced != size) return;
  width_ = h.width;
  height_ = h.height;
  data_ = std::move(buffer);
}

const UnpackedImage& UnpackedOnce(const std::uint8_t* record) {
  thread_local std::unordered_map<const std::uint8_t*, UnpackedImage> unpacked;
  auto found = unpacked.find(record);
  if (found == unpacked.end()) found = unpacked.emplace(record, UnpackedImage(record, 1)).first;
  return found->second;
}
