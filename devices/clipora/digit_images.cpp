/*
 * Writes a reading as a row of grey-scale pictures, looking up picture and pen advance for each
 * character and moving x along as it goes.
 */
#include "devices/clipora/digit_images.h"

#include "devices/clipora/images.h"
#include "gui/images.h"

namespace clipora {

namespace {

struct Glyph {
  const std::uint8_t* image;
  int advance;
};

Glyph GlyphOf(char c) {
  static const std::uint8_t* const kDigits[10] = {ClipDigit0, ClipDigit1, ClipDigit2, ClipDigit3, ClipDigit4,
                                                  ClipDigit5, ClipDigit6, ClipDigit7, ClipDigit8, ClipDigit9};
  if (c >= '0' && c <= '9') return {kDigits[c - '0'], 28};
  if (c == '.') return {ClipDigitPoint, 16};
  if (c == 'A') return {ClipDigitA, 32};
  if (c == 'V') return {ClipDigitV, 32};
  return {nullptr, 0};
}

}  // namespace

void DrawDigitImages(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t color, std::uint16_t back) {
  for (const char* c = text; *c != '\0'; ++c) {
    const Glyph glyph = GlyphOf(*c);
    if (glyph.image == nullptr) continue;
    GuiDrawGrayImage(x, y, glyph.image, color, back, 0);
    // Only drawn characters move the pen: "12.5A" takes 28 + 28 + 16 + 28 + 32 = 132 pixels.
    x = static_cast<std::uint16_t>(x + glyph.advance);
  }
}

}  // namespace clipora
