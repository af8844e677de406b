/*
 * Works out where a key press takes a set-point or a preset index, and applies the result to a
 * channel. MovedSetPoint, MovedPreset and ScaledPosition only calculate; MoveSetPoint picks one of
 * the two moves, and writes to the channel only when that move returned a value.
 */
#include "devices/solvane/setpoint_rules.h"

#include "devices/solvane/channel.h"
#include "runtime/device_status.h"

namespace solvane {

std::optional<int> MovedSetPoint(int value, SetMove move, const SetLimits& limits) {
  const int s = limits.step;
  switch (move) {
    case SetMove::kOneUp:
      if (value < limits.max) return value + 1;
      break;
    case SetMove::kOneDown:
      if (value > limits.min) return value - 1;
      break;
    case SetMove::kStepUp:
      // A step of 0 would divide by zero; the menu never sets one.
      if (value < limits.max && s > 0) return s * ((value + s + 1) / s);
      break;
    case SetMove::kStepDown:
      // Taking 1 off before the division makes a value already on a multiple move down too: with a
      // step of 20, 310 goes to 300 and 300 goes to 280.
      if (value > limits.min && s > 0) return s * ((value - 1) / s);
      break;
  }
  return std::nullopt;
}

std::optional<int> MovedPreset(int index, SetMove move) {
  const bool up = move == SetMove::kOneUp || move == SetMove::kStepUp;
  if (up && index < kSolvanePresetCount - 1) return index + 1;
  if (!up && index > 0) return index - 1;
  return std::nullopt;
}

int ScaledPosition(int value, int min, int max, int length) {
  const int span = max - min;
  if (span <= 0) return 0;
  // Multiplying before dividing keeps the precision: 300 between 100 and 500 on a length of 234
  // gives 200 * 234 / 400 = 117.
  return (value - min) * length / span;
}

SetLimits CurrentLimits() {
  const SolvaneSettings& s = DeviceStatus.solvane;
  return {s.min_temp, s.max_temp, s.temp_step};
}

SetOutcome MoveSetPoint(int channel, SetMove move, bool walk_presets) {
  const Channel c = ChannelOf(channel);
  if (walk_presets) {
    const std::optional<int> index = MovedPreset(PresetIndex(c), move);
    if (!index) return SetOutcome::kAtLimit;
    c.preset_index = static_cast<std::uint16_t>(*index);
    // The preset is copied as stored; the limits are not consulted in this mode.
    c.set_point = c.presets[*index].load();
  } else {
    const std::optional<int> value = MovedSetPoint(c.set_point, move, CurrentLimits());
    if (!value) return SetOutcome::kAtLimit;
    c.set_point = static_cast<std::uint16_t>(*value);
  }
  return SetOutcome::kChanged;
}

}  // namespace solvane
