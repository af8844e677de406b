#pragma once

#include <cstdint>

namespace clipora {

// Where the Standard screen's half-circle meter points for a current: the
// needle table entry (0 level, 80 straight up) and the half it lies in.
struct HalfMeterPosition {
  int index;
  bool right;
};

// `milliamps` is capped to the range's full scale first.
HalfMeterPosition HalfMeterPositionOf(std::uint16_t milliamps, std::uint8_t scale);

// The nine scale labels per range, left to right, and the value each sits at.
inline constexpr int kScaleLabels = 9;
const char* ScaleLabel(std::uint8_t scale, int label);
// The label nearest a current.
int NearestScaleLabel(std::uint16_t milliamps, std::uint8_t scale);
// Whether the needle at this current crosses the unit glyph and the bar
// under the top label.
bool NearTopOfScale(std::uint16_t milliamps, std::uint8_t scale);

}  // namespace clipora
