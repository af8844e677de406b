#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The instruments print GBK: ASCII bytes as they are, every other character
// as a lead byte 0xA1..0xF7 and a trail byte, looked up in the glyph index.
struct GbkChar {
  std::string utf8;   // the character as written in the source
  std::uint8_t lead;  // 0 for ASCII
  std::uint8_t trail;
};

// Splits UTF-8 text into characters with their GBK codes. On failure says
// which character the screens cannot print, and why, in `error`.
std::optional<std::vector<GbkChar>> ToGbk(const std::string& utf8, std::string& error);

// The GBK byte string of converted characters.
std::string GbkBytes(const std::vector<GbkChar>& chars);

// "B5E7" for a pair.
std::string GbkHex(const GbkChar& c);
