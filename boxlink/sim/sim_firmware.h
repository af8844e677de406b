#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "boxlink/firmware_resources.h"

// Firmware images made up by a test, by resource number.
class SimFirmwareResources final : public FirmwareResources {
 public:
  void Add(int number, std::vector<std::uint8_t> image) { images_[number] = std::move(image); }
  std::optional<std::vector<std::uint8_t>> Find(int number) override {
    const auto it = images_.find(number);
    if (it == images_.end() || it->second.empty()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<int, std::vector<std::uint8_t>> images_;
};

// `length` bytes that differ from page to page and never look erased, so a
// page written to the wrong place or not at all shows.
inline std::vector<std::uint8_t> MakeFirmwareImage(std::size_t length, std::uint32_t seed = 1) {
  std::vector<std::uint8_t> image(length);
  std::uint32_t x = seed;
  for (std::uint8_t& byte : image) {
    x = x * 1103515245u + 12345u;
    byte = static_cast<std::uint8_t>((x >> 16) % 0xFF);  // never 0xFF
  }
  return image;
}
