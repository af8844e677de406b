#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The flash memory of a simulated box: 1 MiB at 0x08000000 that remembers
// what was erased and programmed. Programming clears bits only, as real
// flash does, so a page programmed without being erased reads back wrong.
class SimFlash {
 public:
  static constexpr std::uint32_t kBase = 0x08000000;
  static constexpr std::uint32_t kSize = 0x100000;
  // What the flash holds before the update: the old firmware.
  static constexpr std::uint8_t kOldContent = 0x00;

  SimFlash() : bytes_(kSize, kOldContent) {}

  bool Erase(std::uint32_t address, std::uint32_t length);
  bool Program(std::uint32_t address, std::span<const std::uint8_t> data);
  std::vector<std::uint8_t> Read(std::uint32_t address, std::uint32_t length) const;

  // (address, length) of every erase, in order.
  const std::vector<std::pair<std::uint32_t, std::uint32_t>>& erased() const { return erased_; }
  // Address of every programmed page, in order.
  const std::vector<std::uint32_t>& programmed() const { return programmed_; }

 private:
  static bool Inside(std::uint32_t address, std::uint64_t length);

  std::vector<std::uint8_t> bytes_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> erased_;
  std::vector<std::uint32_t> programmed_;
};
