#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/rgb565.h"

// The contrast ratio of two surface colours as readability guidelines
// measure it: (lighter + 0.05) / (darker + 0.05) of their relative
// luminance; 4.5 is enough for text.
inline double RelativeLuminance(SurfacePixel p) {
  auto linear = [](int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(SurfaceRed(p)) + 0.7152 * linear(SurfaceGreen(p)) + 0.0722 * linear(SurfaceBlue(p));
}

inline double ContrastRatio(SurfacePixel a, SurfacePixel b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast any pixel of the area other than `paper` has
// against it: what the full ink of text reads at, whatever its soft edges
// do; 1 when nothing but paper is there.
template <typename Screen>
double StrongestInkContrast(const Screen& screen, int x, int y, int w, int h, SurfacePixel paper) {
  double strongest = 1.0;
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) {
      if (screen.At(i, j) != paper) strongest = std::max(strongest, ContrastRatio(screen.At(i, j), paper));
    }
  }
  return strongest;
}
