/*
 * Moves a setting by one within its range; a direction of 0 counts as down in both functions.
 */
#include "devices/common/value_steps.h"

namespace kit {

int StepClamped(int value, int direction, int low, int high) {
  if (direction > 0) return value < high ? value + 1 : value;
  return value > low ? value - 1 : value;
}

int StepCyclic(int value, int direction, int low, int high) {
  if (direction > 0) return value >= high ? low : value + 1;
  return value <= low ? high : value - 1;
}

}  // namespace kit
