#pragma once

#include <cstdint>

// Labels, menus and messages: ASCII in the FontId font, GBK Chinese from the
// glyph index at HanziSize, byte 13 starts a new line at the starting x.
// Drawing stops at the right edge of the screen as each font's rule says,
// and at a GBK lead byte with no trail byte.

// Every pixel of each cell: ink in ForeColor on BackColor paper. A Chinese
// character missing from the index leaves a BackColor square.
void GuiDrawString(std::uint16_t x, std::uint16_t y, const char* text);

// Only the ink, in ForeColor. The 16 x 24 and 24 x 28 fonts fall back to
// 8 x 16, the 12 x 24 font sits one pixel lower, and Chinese is drawn in
// 16, 20 or 24 pixel cells.
void GuiDrawStringTransparent(std::uint16_t x, std::uint16_t y, const char* text);
