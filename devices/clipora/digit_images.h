#pragma once

#include <cstdint>

namespace clipora {

// A reading in the large 28 x 30 digit pictures: a digit advances 28
// pixels, the point 16, the units "A" and "V" 32. Other characters are
// skipped without moving the pen.
void DrawDigitImages(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t color, std::uint16_t back);

}  // namespace clipora
