#pragma once

#include <cstdint>

// The Chinese glyph index, generated from the instruments' text tables and
// resources/screen/hanzi/*.glyphs: 6-byte entries (GBK lead, GBK trail, u16
// size code, u16 offset into GuiHanziGlyphs) ending with a 0xFF lead.
// Glyphs are square, rows top down in whole bytes, bit 7 leftmost.
extern const std::uint8_t GuiHanziIndex[];
extern const std::uint8_t GuiHanziGlyphs[];

// The glyph made for exactly this size code, or nullptr. The index holds
// codes 5 (16 x 16), 12 (20 x 20), 16 (24 x 24) and 19 (48 x 48).
const std::uint8_t* GuiFindHanzi(std::uint8_t lead, std::uint8_t trail, std::uint16_t sizeCode);

// Width and height of the glyphs GuiDrawString prints for a HanziSize; 0
// from 20 up, where Chinese is skipped.
int HanziGlyphPixels(int hanziSize);
