#pragma once

namespace kit {

// Value steps of the settings menus' rows, direction +1 or -1. Clamped: up
// only while below `high`, down only while above `low`; otherwise the value
// stays.
int StepClamped(int value, int direction, int low, int high);
// Cyclic: up from `high` (or beyond) to `low`, down from `low` to `high`.
int StepCyclic(int value, int direction, int low, int high);

}  // namespace kit
