/*
 * Decodes the model number and applies the repeating-key XOR to identity fields.
 */
#include "boxlink/box_identity.h"

std::uint32_t DecodeModelCode(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2) {
  const std::uint32_t number = std::uint32_t{b1} * 256 + b2;
  if (b0 == 0 && number >= 0x0401 && number <= 0x0450) return number;
  // 0x3330 is what three '0' digits add up to: "113" gives 0x3443, less 0x3330 is 0x113.
  return (std::uint32_t{b0} * 256 + std::uint32_t{b1} * 16 + b2 - 0x3330) % 65536;
}

void ScrambleIdentity(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
  for (std::size_t i = 0; i < in.size() && i < out.size(); ++i) {
    out[i] = static_cast<std::uint8_t>(in[i] ^ static_cast<std::uint8_t>(kBoxScrambleKey[i % kBoxScrambleKey.size()]));
  }
}
