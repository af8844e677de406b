#pragma once

#include <cstdint>

// The regulation indicator of the main output as a screen last drew it.
enum RegulationState : std::uint8_t {
  kRegulationCc = 1,
  kRegulationCv = 3,
  kRegulationUnknown = 10,  // nothing drawn yet: the next refresh draws it
};

// Constant voltage only while the current stays at least 50 mA under the limit.
constexpr RegulationState RegulationOf(std::uint16_t milliamps, std::uint16_t limit_milliamps) {
  return milliamps < limit_milliamps && limit_milliamps - milliamps >= 50 ? kRegulationCv : kRegulationCc;
}

// What the running screen last drew; set to unknown as each screen starts.
extern RegulationState CcCvState;
