#pragma once

#include <cstdint>

namespace kit {

enum class ClockFormat : std::uint8_t {
  kHms,              // "%2d:%02d:%02d"
  kBlinkingMinutes,  // "%02d:%02d" on odd seconds, "%02d %02d" on even ones
};

struct ClockPlace {
  std::uint16_t x;
  std::uint16_t y;
  std::uint16_t fore;
  std::uint16_t back;
  ClockFormat format = ClockFormat::kHms;
};

// The wall clock from the clock bytes, in the 8 x 16 font. Screens draw it
// on the turn that took the second flag.
void DrawClock(const ClockPlace& place);

}  // namespace kit
