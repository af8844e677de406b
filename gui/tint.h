#pragma once

#include <cstdint>

// Colour arithmetic shared by the pictures, the text and the meters. All
// colours are RGB565.

constexpr int Red5(std::uint16_t c) noexcept { return c >> 11; }
constexpr int Green6(std::uint16_t c) noexcept { return (c >> 5) & 0x3F; }
constexpr int Blue5(std::uint16_t c) noexcept { return c & 0x1F; }
constexpr std::uint16_t PackRgb565(int r5, int g6, int b5) noexcept {
  return static_cast<std::uint16_t>(((r5 & 0x1F) << 11) | ((g6 & 0x3F) << 5) | (b5 & 0x1F));
}

// Coverage 0..255 scales the colour toward black; it never blends with the
// screen, and full coverage loses the lowest step of each field.
constexpr std::uint16_t FullTint(int coverage, std::uint16_t c) noexcept {
  const unsigned v = static_cast<unsigned>(coverage);
  return PackRgb565(static_cast<int>((v * Red5(c)) >> 8), static_cast<int>((v * Green6(c)) >> 8),
                    static_cast<int>((v * Blue5(c)) >> 8));
}

// Coverage 0..63 over the colour reduced to quarter steps: a grey ramp for
// white, black at zero.
constexpr std::uint16_t QuarterTint(int coverage, std::uint16_t c) noexcept {
  const int rq = (Red5(c) + 1) >> 3;
  const int gq = (Green6(c) + 1) >> 4;
  const int bq = (Blue5(c) + 1) >> 3;
  return PackRgb565((coverage * rq) >> 3, (coverage * gq) >> 2, (coverage * bq) >> 3);
}

// Anti-aliased edges use the colour's saturated form: every field that is
// not zero counts as full, so the edge shades run toward pure channels.
constexpr std::uint16_t SaturatedShade(int intensity, std::uint16_t c) noexcept {
  const int t = intensity < 0 ? 0 : (intensity > 255 ? 255 : intensity);
  return PackRgb565(Red5(c) ? t >> 3 : 0, Green6(c) ? t >> 2 : 0, Blue5(c) ? t >> 3 : 0);
}

// Each field the mean of the two colours' fields.
constexpr std::uint16_t BlendHalf(std::uint16_t a, std::uint16_t b) noexcept {
  return PackRgb565((Red5(a) + Red5(b)) >> 1, (Green6(a) + Green6(b)) >> 1, (Blue5(a) + Blue5(b)) >> 1);
}
