#pragma once

#include <cstdint>

// Which ASCII font GuiDrawString uses; GuiDrawState.FontId holds its value
// (any other value draws with the 8 x 16 font).
enum class FontId : std::uint8_t {
  kFont6x12 = 0,
  kFont8x16 = 2,
  kFont10x20 = 4,
  kFont12x24 = 5,
  kFont16x24 = 6,
  kFontDigits24x28 = 8,  // digits and A H V W only
};
// Named as before everywhere; the type keeps a size or a colour from passing
// for a font.
using enum FontId;
