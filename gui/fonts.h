#pragma once

#include <cstdint>

// The FontId values of GuiDrawState: which ASCII font GuiDrawString uses.
// Any other value draws with the 8 x 16 font.
enum FontIdValue : std::uint8_t {
  kFont6x12 = 0,
  kFont8x16 = 2,
  kFont10x20 = 4,
  kFont12x24 = 5,
  kFont16x24 = 6,
  kFontDigits24x28 = 8,  // digits and A H V W only
};
