#pragma once

#include <cstdint>

namespace clipora {

// The settings that pick an entry of a table, as every use reads them: a
// value out of range counts as the first entry and is stored back that way,
// so no table is ever indexed past its end.
std::uint8_t MeterScale();    // 0..3
std::uint16_t IconSet();      // 0..2
std::uint16_t ScreenIndex();  // 0..2

inline constexpr int kMeterScales = 4;
inline constexpr int kIconSets = 3;
inline constexpr int kScreens = 3;

// Full scale of the meter in mA for a range: 4000, 1280, 640, 320.
std::uint16_t FullScale(std::uint8_t scale);

}  // namespace clipora
