#pragma once

#include <cstdint>

#include "gui/coord.h"
#include "gui/fonts.h"

namespace solvane {

// How a text is drawn: the ASCII font, the Chinese glyph size and the colours.
struct TextLook {
  FontId font;
  std::uint8_t hanzi;
  std::uint16_t fore;
  std::uint16_t back;
};

void DrawText(int x, int y, const TextLook& look, const char* text);

// A text that shares its place with texts of other widths: the box is
// cleared in the paper colour first, so nothing of a longer one remains.
void DrawTextInBox(int x, int y, int w, int h, const TextLook& look, const char* text);

// Pixels of a text in the look's font: 8 per byte in the 8 x 16 font and
// its Chinese, 10 in the 10 x 20 one, 6 in the 6 x 12 one.
int TextWidth(const TextLook& look, const char* text);

}  // namespace solvane
