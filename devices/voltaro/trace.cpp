/*
 * Copies the main output's history rings and converts samples into plot points for the curve
 * screen.
 */
#include "devices/voltaro/trace.h"

#include <algorithm>

#include "runtime/sim_readings.h"

namespace voltaro {

void CopyTraceSamples(SupplyTraceCopy& copy) {
  const int pos = SimReadings.main_history_pos;
  for (int i = 0; i < kTraceSamples; ++i) {
    // In C++ a negative remainder stays negative, so the length is added before the second modulo:
    // position 2 with i = 5 gives the third slot from the end.
    const int slot = ((pos - i) % kMainHistoryLength + kMainHistoryLength) % kMainHistoryLength;
    copy.millivolts[i] = SimReadings.main_v_history[slot];
    copy.milliamps[i] = SimReadings.main_i_history[slot];
  }
}

// At 100 mV per pixel, 5000 mV lands on row 248; 30000 mV is clamped to row 28.
int TraceY(std::uint16_t sample, int per_pixel) { return kTraceBaseline - std::min(kTraceHeight, sample / per_pixel); }

TraceLine TracePoints(const std::uint16_t* samples, int per_pixel) {
  TraceLine line{};
  for (int i = 0; i < kTracePoints; ++i) {
    line.points[i] = {static_cast<std::int16_t>(4 * i), static_cast<std::int16_t>(TraceY(samples[i], per_pixel))};
  }
  return line;
}

kit::DrawnPolyline<kTracePoints> VoltageTrace;
kit::DrawnPolyline<kTracePoints> CurrentTrace;

}  // namespace voltaro
