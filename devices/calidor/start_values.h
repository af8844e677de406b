#pragma once

#include <cstdint>

namespace calidor {

// The station's set points and memories at every (re)start of its task.
inline constexpr std::int32_t kStartSetTemp = 350;
inline constexpr std::int32_t kStartAirSpeed = 50;
struct PresetPair {
  std::int32_t temp;
  std::int32_t air;
};
inline constexpr PresetPair kStartPresets[3] = {{250, 50}, {300, 30}, {350, 20}};

// The pair of numbers that unlocks the factory adjust screen.
inline constexpr std::uint8_t kFactoryAccessCode[2] = {18, 36};

// Start values of the task: language and buzzer, set points, memories,
// screen 0, the handle out of its stand; and the station's readings the
// ticks leave alone, at a bench's usual values.
void SetStartValues();

}  // namespace calidor
