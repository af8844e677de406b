#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An 8-bit RGB picture, rows top down.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3

  RgbImage() = default;
  RgbImage(int w, int h, std::uint8_t fill) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3, fill) {}
  void Set(int x, int y, std::uint32_t rgb24) {
    std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    p[0] = static_cast<std::uint8_t>(rgb24 >> 16);
    p[1] = static_cast<std::uint8_t>(rgb24 >> 8);
    p[2] = static_cast<std::uint8_t>(rgb24);
  }
};

// How hard zlib works: small files to keep, or fast ones for pictures that
// are looked at once (a scenario's snaps, some sixty a simulated minute),
// about a third of the time for a third more bytes.
enum class PngCompression { kSmall, kFast };

// The PNG file bytes of the picture: truecolour, 8 bits, zlib-compressed.
std::vector<std::uint8_t> EncodePng(const RgbImage& image, PngCompression compression = PngCompression::kSmall);

// False when the file cannot be written.
bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool WritePng(const std::string& path, const RgbImage& image);
