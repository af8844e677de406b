#pragma once

#include <optional>

namespace solvane {

// What a set-point key asks for.
enum class SetMove { kOneUp, kOneDown, kStepUp, kStepDown };

struct SetLimits {
  int min;
  int max;
  int step;
};

// The set-point after the move, or nothing when the key finds its limit.
// Steps round to the step's multiples and are not clamped: 449 steps up to
// 460 under a maximum of 450.
std::optional<int> MovedSetPoint(int value, SetMove move, const SetLimits& limits);

// The memory index after the move in preset mode, or nothing at the end.
std::optional<int> MovedPreset(int index, SetMove move);

// Where `value` stands on a scale of `length` between the limits: (value -
// min) * length / (max - min), and 0 when the limits leave no span (the
// menu lets both reach 200).
int ScaledPosition(int value, int min, int max, int length);

// The limits and step as the menu has set them.
SetLimits CurrentLimits();

// What a set-point key did to its channel.
enum class SetOutcome { kChanged, kAtLimit };

// Moves the channel's set-point, or in preset mode (when `walk_presets`)
// its memory index and the set-point with it.
SetOutcome MoveSetPoint(int channel, SetMove move, bool walk_presets);

}  // namespace solvane
