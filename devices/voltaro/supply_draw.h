#pragma once

#include <cstdint>

#include "runtime/sim_readings.h"

// Drawing pieces the power-supply screens share: text styles, readings as
// number-font text, the clock and the buzzer icon.

void SetTextStyle(std::uint8_t font_id, std::uint16_t fore, std::uint16_t back);

// A reading as the number fonts print it; `unit` may be null.
struct NumberText {
  char text[24];
};
NumberText Milli3(std::uint32_t milli, const char* unit);
NumberText Milli4(std::uint32_t milli, const char* unit);
NumberText Hms(std::uint32_t seconds);

// One output read once per refresh; the watts come from the same two values.
struct ChannelReading {
  std::uint16_t millivolts;
  std::uint16_t milliamps;
  std::uint32_t milliwatts;
};
ChannelReading ReadChannel(const PowerChannel& channel);

// Draws the wall clock when its second has changed, and takes the change.
void DrawClockIfChanged(std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back);

// The speaker picture, crossed out while the buzzer is muted.
void DrawBuzzerIcon(std::uint16_t x, std::uint16_t y, std::uint16_t back);
