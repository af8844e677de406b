#pragma once

#include <cstdint>

// Surface pixels are 0x00RRGGBB words, the layout a desktop image takes as is.
using SurfacePixel = std::uint32_t;

// Never produced by an RGB565 value (200 - 7 is not a multiple of 8), so it
// marks pixels that were never drawn and lets the page show through.
inline constexpr SurfacePixel kLcdKeyColor = 0x00C8C8C8u;

// Each channel shifted up with its freed low bits filled with ones.
constexpr SurfacePixel Rgb565ToSurface(std::uint16_t c) noexcept {
  const std::uint32_t r = ((c >> 11) & 0x1Fu) * 8u + 7u;
  const std::uint32_t g = ((c >> 5) & 0x3Fu) * 4u + 3u;
  const std::uint32_t b = (c & 0x1Fu) * 8u + 7u;
  return (r << 16) | (g << 8) | b;
}

// Truncated to RGB565 and widened again with zero low bits, as screenshots store it.
constexpr SurfacePixel SurfaceToScreenshotWord(SurfacePixel p) noexcept { return p & 0x00F8FCF8u; }

constexpr std::uint8_t SurfaceRed(SurfacePixel p) noexcept { return static_cast<std::uint8_t>(p >> 16); }
constexpr std::uint8_t SurfaceGreen(SurfacePixel p) noexcept { return static_cast<std::uint8_t>(p >> 8); }
constexpr std::uint8_t SurfaceBlue(SurfacePixel p) noexcept { return static_cast<std::uint8_t>(p); }
