#pragma once

#include <cstdint>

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

class SupplyReadingCache {
 public:
  // Every value unknown, so that the next refresh draws everything.
  void Forget() noexcept;
  // Records the value and says whether it differs from the one drawn last.
  bool Changed(SupplyReading reading, std::uint32_t value) noexcept;
  void Set(SupplyReading reading, std::uint32_t value) noexcept;

 private:
  std::uint32_t values_[static_cast<int>(SupplyReading::kCount)] = {};
};

// One for the whole program; only the power-supply task thread uses it.
extern SupplyReadingCache ReadingCache;
