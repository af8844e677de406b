/*
 * Compares two pictures pixel by pixel, counting the differences and painting them into a new
 * picture; `expected` is indexed by the size of `actual`, so the sizes must match.
 */
#include "tools/scenario/picture_diff.h"

#include <algorithm>

namespace {
constexpr std::uint32_t kMarked = 0xFF00FF;
}

PictureDiff DiffPictures(const RgbImage& expected, const RgbImage& actual) {
  PictureDiff diff{0, RgbImage(actual.width, actual.height, 0)};
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * actual.width + x) * 3;
      if (!std::equal(&actual.rgb[at], &actual.rgb[at] + 3, &expected.rgb[at])) {
        ++diff.differing;
        diff.picture.Set(x, y, kMarked);
        continue;
      }
      // Dividing the sum of three channels by 12 gives a quarter of their average, so white
      // becomes 63.
      const std::uint32_t grey = (actual.rgb[at] + actual.rgb[at + 1] + actual.rgb[at + 2]) / 12;
      diff.picture.Set(x, y, grey << 16 | grey << 8 | grey);
    }
  }
  return diff;
}
