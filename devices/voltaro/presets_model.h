#pragma once

#include <cstdint>

namespace voltaro {

// The presets list without its drawing. Row 0 is the present set point,
// rows 1..5 the user sets; a row can be loaded, or its voltage and current
// edited in place.

inline constexpr int kPresetRows = 6;

struct SupplyPresetsState {
  int row = 0;
  bool editing = false;
  bool editing_voltage = true;  // which field the knob changes while editing
};

// Set afresh each time the screen is entered.
extern SupplyPresetsState PresetsState;

struct PresetValues {
  std::uint16_t millivolts;
  std::uint16_t milliamps;
};

PresetValues PresetRowValues(int row);
// Steps the edited field; false, without a beep, at the end of its range.
bool StepPresetField(int row, bool voltage, int direction);
// A user set becomes the present set point; row 0 already is.
void LoadPresetRow(int row);

}  // namespace voltaro
