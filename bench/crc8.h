#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// CRC-8 with polynomial 0x07, initial value 0, no reflection and no final
// XOR; "123456789" gives 0xF4.
std::uint8_t Crc8(std::span<const std::uint8_t> bytes);
// The same CRC worked bit by bit, as a cross-check of the table.
std::uint8_t Crc8Bitwise(std::span<const std::uint8_t> bytes);

// Writes the payload and one check byte to out (at least payload.size() + 1
// bytes) and returns payload.size() + 1. The check byte is the CRC-8 started
// at 0x62 over the command value, the byte 0x17 and the payload.
std::size_t AppendFrameCheck(std::uint8_t command, std::span<const std::uint8_t> payload, std::span<std::uint8_t> out);
