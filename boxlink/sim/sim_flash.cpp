/*
 * Keeps the flash contents as a byte array with a log of accesses; a range that leaves the flash
 * changes and logs nothing.
 */
#include "boxlink/sim/sim_flash.h"

#include <algorithm>

// The sum is 64 bits wide so a long length cannot wrap: 0x080FFFFF with length 2 gives 0x100001,
// past kSize, and fails.
bool SimFlash::Inside(std::uint32_t address, std::uint64_t length) {
  return address >= kBase && std::uint64_t{address} - kBase + length <= kSize;
}

bool SimFlash::Erase(std::uint32_t address, std::uint32_t length) {
  if (!Inside(address, length)) return false;
  std::fill_n(bytes_.begin() + (address - kBase), length, std::uint8_t{0xFF});
  erased_.emplace_back(address, length);
  return true;
}

bool SimFlash::Program(std::uint32_t address, std::span<const std::uint8_t> data) {
  if (!Inside(address, data.size())) return false;
  for (std::size_t i = 0; i < data.size(); ++i) bytes_[address - kBase + i] &= data[i];
  programmed_.push_back(address);
  return true;
}

std::vector<std::uint8_t> SimFlash::Read(std::uint32_t address, std::uint32_t length) const {
  if (!Inside(address, length)) return {};
  const auto from = bytes_.begin() + (address - kBase);
  return {from, from + length};
}
