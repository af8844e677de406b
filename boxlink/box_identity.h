#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The box firmware scrambles its identity bytes with this 32-character key,
// set at build time (KORVANTIS_BOX_SCRAMBLE_KEY in CMake).
inline constexpr std::string_view kBoxScrambleKey = KORVANTIS_BOX_SCRAMBLE_KEY;
static_assert(kBoxScrambleKey.size() == 32);

// The model code from the three model bytes of an identification reply:
// 0x00 followed by 0x0401..0x0450 is that number; anything else is read as
// three ASCII digits spelling a hexadecimal number ("113" is 0x113).
std::uint32_t DecodeModelCode(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2);

// XOR with the key, the key index starting at 0 for each field and wrapping
// after 32. The same call scrambles and descrambles.
void ScrambleIdentity(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);
