#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The bytes of a text, as a serial line or a checksum sees them.
inline std::span<const std::uint8_t> TextBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
