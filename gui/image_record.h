#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A packed picture: u16 width, u16 height, u16 packed length (little-endian),
// then that many bytes of LZO1X stream holding the rows top down.
inline constexpr std::size_t kImageRecordHeaderSize = 6;

struct ImageRecordHeader {
  std::uint16_t width;
  std::uint16_t height;
  std::uint16_t packed_length;
};

ImageRecordHeader ReadImageRecordHeader(const std::uint8_t* record) noexcept;

// The unpacked pixels of one record, held for the length of one drawing call.
class UnpackedImage {
 public:
  // Empty (and so drawn as nothing) unless the stream fills exactly
  // width * height * bytes_per_pixel bytes.
  UnpackedImage(const std::uint8_t* record, int bytes_per_pixel);

  bool ok() const noexcept { return data_ != nullptr; }
  int width() const noexcept { return width_; }
  int height() const noexcept { return height_; }
  std::uint8_t At(int column, int row) const noexcept { return data_[static_cast<std::size_t>(row) * width_ + column]; }
  // Little-endian RGB565 of a colour record.
  std::uint16_t ColorAt(int column, int row) const noexcept {
    const std::size_t i = (static_cast<std::size_t>(row) * width_ + column) * 2;
    return static_cast<std::uint16_t>(data_[i] | (data_[i + 1] << 8));
  }
  const std::uint8_t* data() const noexcept { return data_.get(); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<std::uint8_t[]> data_;
};

// A one-byte-a-pixel record of the program's own data, which never changes,
// unpacked once on the calling thread and kept for as long as the thread
// runs: for glyphs drawn again at every refresh of a reading. Never for a
// record whose bytes may change or go away.
const UnpackedImage& UnpackedOnce(const std::uint8_t* record);
