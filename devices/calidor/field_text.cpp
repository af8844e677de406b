/*
 * Formats set points, power and presets into a small struct returned by value, so that a caller
 * can draw the text straight from the temporary, which lives until the drawing call ends.
 */
#include "devices/calidor/field_text.h"

#include <cstdio>

namespace calidor {

FieldText SetPointText(std::int32_t set_temp) {
  FieldText f{};
  // The cast turns a negative value into a huge one, so one comparison rejects both ends.
  if (static_cast<std::uint32_t>(set_temp) > 500) {
    std::snprintf(f.text, sizeof f.text, "---");
  } else {
    std::snprintf(f.text, sizeof f.text, "%3dC", static_cast<int>(set_temp));
  }
  return f;
}

FieldText PowerText(std::uint16_t heater_level, std::uint16_t ac_volts) {
  FieldText f{};
  const std::uint64_t drive = std::uint64_t{heater_level} * ac_volts * 100;
  // At 220 V, step 34 gives 748000 and prints "340W", while step 35 gives 770000 and prints
  // "1000".
  if (drive >= 750000) {
    std::snprintf(f.text, sizeof f.text, "1000");
  } else if (drive / 750 == 0) {
    std::snprintf(f.text, sizeof f.text, "----");
  } else {
    std::snprintf(f.text, sizeof f.text, "%3dW", heater_level * 10);
  }
  return f;
}

FieldText PresetText(const CalidorPreset& preset, bool curve_screen) {
  FieldText f{};
  std::snprintf(f.text, sizeof f.text, curve_screen ? "%3dC S%3d" : "T%3d S%3d", static_cast<int>(preset.temp.load()),
                static_cast<int>(preset.air.load()));
  return f;
}

}  // namespace calidor
