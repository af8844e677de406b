/*
 * Computes CRC-8 values two ways, through a table built at compile time and bit by bit; both start
 * from 0 and give the same result. AppendFrameCheck uses the table with a start value of its own.
 */
#include "bench/crc8.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint8_t kPolynomial = 0x07;
constexpr std::uint8_t kFrameSeed = 0x62;
constexpr std::uint8_t kFrameTag = 0x17;

constexpr std::array<std::uint8_t, 256> MakeTable() {
  std::array<std::uint8_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned crc = i;
    // Bits above the low eight stay in crc but are not tested and drop out in the cast: entry 1
    // reaches 0x80 after seven shifts, then 0x107, stored as 0x07.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80) ? ((crc << 1) ^ kPolynomial) : (crc << 1);
    table[i] = static_cast<std::uint8_t>(crc);
  }
  return table;
}
constexpr std::array<std::uint8_t, 256> kTable = MakeTable();

std::uint8_t Continue(std::uint8_t crc, std::span<const std::uint8_t> bytes) {
  for (std::uint8_t b : bytes) crc = kTable[crc ^ b];
  return crc;
}

}  // namespace

std::uint8_t Crc8(std::span<const std::uint8_t> bytes) { return Continue(0, bytes); }

std::uint8_t Crc8Bitwise(std::span<const std::uint8_t> bytes) {
  // The polynomial sits one bit below the register's top, so that after the
  // shift it lands on the high byte: 0x8380 << 1 keeps 0x07 in bits 8-15.
  std::uint16_t reg = 0;
  for (std::uint8_t b : bytes) {
    reg = static_cast<std::uint16_t>(reg ^ (b << 8));
    for (int bit = 0; bit < 8; ++bit) {
      if (reg & 0x8000) reg ^= 0x8380;
      reg = static_cast<std::uint16_t>(reg << 1);
    }
  }
  return static_cast<std::uint8_t>(reg >> 8);
}

std::size_t AppendFrameCheck(std::uint8_t command, std::span<const std::uint8_t> payload, std::span<std::uint8_t> out) {
  const std::array<std::uint8_t, 2> head{command, kFrameTag};
  // The check covers the command and kFrameTag too, though neither is written to out; out needs
  // room for payload.size() + 1 bytes.
  const std::uint8_t check = Continue(Continue(kFrameSeed, head), payload);
  std::copy(payload.begin(), payload.end(), out.begin());
  out[payload.size()] = check;
  return payload.size() + 1;
}
