#pragma once

#include <cstdint>

#include "runtime/settings/calidor_settings.h"

namespace calidor {

struct FieldText {
  char text[24];
};

// "%3dC" of the heater set point, or "---" outside 0..500.
FieldText SetPointText(std::int32_t set_temp);
// "1000" from 750 W of drive up, "----" without drive, else "%3dW" of ten
// times the heater step. The drive is the product of the heater step, the
// mains volts and 100, which needs more than 32 bits.
FieldText PowerText(std::uint16_t heater_level, std::uint16_t ac_volts);
// A memory as the preset rows show it: "T%3d S%3d" or, on the curve
// screen, "%3dC S%3d".
FieldText PresetText(const CalidorPreset& preset, bool curve_screen);

}  // namespace calidor
