#pragma once

#include <cstdint>

#include "devices/common/number_text.h"
#include "devices/common/text_style.h"
#include "gui/fonts.h"
#include "runtime/sim_readings.h"

namespace voltaro {

using kit::Hms;
using kit::Milli3;
using kit::Milli4;
using kit::SetTextStyle;

// One output read once per refresh; the watts come from the same two values.
struct ChannelReading {
  std::uint16_t millivolts;
  std::uint16_t milliamps;
  std::uint32_t milliwatts;
};
ChannelReading ReadChannel(const PowerChannel& channel);

// The speaker picture as the power supply shows it, crossed out while the
// buzzer is muted.
void DrawBuzzerIcon(std::uint16_t x, std::uint16_t y, std::uint16_t back);

}  // namespace voltaro
