#pragma once

#include <cstdint>

// The ASCII bitmap fonts, generated from resources/screen/fonts/*.font.
// Glyphs for 0x20..0x7E in code order (the 24 x 28 font holds only
// 0-9, A, H, V and W), rows top down; the row layout is each font's own.
extern const std::uint8_t GuiFont6x12[95 * 12];   // 1 byte a row, bit 0 leftmost
extern const std::uint8_t GuiFont8x16[95 * 16];   // 1 byte a row, bit 7 leftmost
extern const std::uint8_t GuiFont10x20[95 * 40];  // 2 bytes a row, bit 0 of the first leftmost
extern const std::uint8_t GuiFont12x24[95 * 48];  // 2 bytes a row, bit 0 of the first leftmost
extern const std::uint8_t GuiFont16x24[95 * 48];  // 2 bytes a row, bit 7 of the first leftmost
extern const std::uint8_t GuiFont24x28[14 * 84];  // 3 bytes a row, bit 0 of each byte leftmost
