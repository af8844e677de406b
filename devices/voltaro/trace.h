#pragma once

#include <cstdint>

#include "devices/common/drawn_polyline.h"

namespace voltaro {

// The scrolling traces of the curve screen: 400 samples of each history
// ring, oldest entry first and then newest to older, and the plot rules.

inline constexpr int kTraceSamples = 400;
inline constexpr int kTraceSegments = 99;
inline constexpr int kTraceBaseline = 298;
inline constexpr int kTraceHeight = 270;
inline constexpr int kTraceMillivoltsPerPixel = 100;
inline constexpr int kTraceMilliampsPerPixel = 20;

struct SupplyTraceCopy {
  std::uint16_t millivolts[kTraceSamples];
  std::uint16_t milliamps[kTraceSamples];
};

// Sample i is the history entry i slots before the next write position.
void CopyTraceSamples(SupplyTraceCopy& copy);

// Screen row of a sample, clamped to the top of the plot.
int TraceY(std::uint16_t sample, int per_pixel);

// The first samples as the screen plots them, 4 pixels apart.
inline constexpr int kTracePoints = kTraceSegments + 1;
struct TraceLine {
  kit::PlotPoint points[kTracePoints];
};
TraceLine TracePoints(const std::uint16_t* samples, int per_pixel);

// The traces on the screen, erased exactly before the next ones are drawn;
// none exist before the first drawing of the run.
extern kit::DrawnPolyline<kTracePoints> VoltageTrace;
extern kit::DrawnPolyline<kTracePoints> CurrentTrace;

}  // namespace voltaro
