#pragma once

#include <cstdint>

#include "devices/common/last_drawn.h"
#include "devices/common/regulation_indicator.h"

namespace voltaro {

// What the running screen last drew of each reading, so a refresh draws only
// what changed.
enum class SupplyReading : std::uint8_t {
  kMainMillivolts,
  kMainMilliamps,
  kMainWatts,
  kMainOnSeconds,
  kMainEnergy,
  kUsb1Millivolts,
  kUsb1Milliamps,
  kUsb1Watts,
  kUsb1OnSeconds,
  kUsb1Energy,
  kUsb2Millivolts,
  kUsb2Milliamps,
  kUsb2Watts,
  kUsb2OnSeconds,
  kUsb2Energy,
  kCount,
};

// One for the whole program; only the power-supply task thread uses it.
extern kit::LastDrawn<SupplyReading> ReadingCache;

// What the running screen last drew of the main output's regulation, drawn
// against the current limit.
extern kit::RegulationIndicator CcCvIndicator;

// Both forgotten as a screen is drawn whole, so that its first refresh
// draws every reading.
void ForgetDrawnReadings();

}  // namespace voltaro
