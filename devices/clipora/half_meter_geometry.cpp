/*
 * Turns a current and a range into needle position, nearest label and overlap with the unit glyph,
 * by integer arithmetic and small tables, without drawing.
 */
#include "devices/clipora/half_meter_geometry.h"

#include <algorithm>

#include "devices/clipora/choices.h"

namespace clipora {

HalfMeterPosition HalfMeterPositionOf(std::uint16_t milliamps, std::uint8_t scale) {
  const int full = FullScale(scale);
  const int v = std::min<int>(milliamps, full);
  // With a full scale of 4000 a step is 25 mA: 1000 mA gives entry 40 on the left, 3000 mA entry
  // 40 on the right, and exactly half, 2000 mA, entry 80 on the right. A full scale below 160
  // would make the step 0 and the division fail.
  const int step = full / 160;  // mA per table entry
  if (2 * v < full) return {v / step, false};
  return {(full - v) / step, true};
}

const char* ScaleLabel(std::uint8_t scale, int label) {
  static constexpr const char* kLabels[kMeterScales][kScaleLabels] = {
      {"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4"},
      {"0", ".16", ".32", ".48", ".64", ".80", ".96", "1.12", "1.28"},
      {"0", "80", "160", "240", "320", "400", "480", "560", "640"},
      {"0", "40", "80", "120", "160", "200", "240", "280", "320"},
  };
  return kLabels[scale < kMeterScales ? scale : 0][std::clamp(label, 0, kScaleLabels - 1)];
}

int NearestScaleLabel(std::uint16_t milliamps, std::uint8_t scale) {
  const int spacing = FullScale(scale) / 8;
  // Adding half a spacing rounds to the nearest label: with labels 500 mA apart, 740 mA gives 1
  // and 760 mA gives 2. Currents beyond the scale stay on the last label.
  return std::min((milliamps + spacing / 2) / spacing, kScaleLabels - 1);
}

bool NearTopOfScale(std::uint16_t milliamps, std::uint8_t scale) {
  static constexpr std::uint16_t kNear[kMeterScales][2] = {{1501, 2499}, {561, 719}, {281, 359}, {141, 179}};
  const auto& near = kNear[scale < kMeterScales ? scale : 0];
  return milliamps >= near[0] && milliamps <= near[1];
}

}  // namespace clipora
