#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace voltaro {

// The 24 x 24 one-bit marks of the presets screen and the menu, in the
// library's bitmap layout (u16 width, u16 height, rows with bit 7 leftmost).
inline constexpr std::size_t kSupplyBitmapBytes = 4 + 24 * 24 / 8;
using SupplyBitmap = std::array<std::uint8_t, kSupplyBitmapBytes>;

extern const SupplyBitmap kSupplyLeftArrowBitmap;
extern const SupplyBitmap kSupplyUpArrowBitmap;
extern const SupplyBitmap kSupplyToolsBitmap;

}  // namespace voltaro
