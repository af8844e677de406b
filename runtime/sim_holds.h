#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "runtime/sim_field.h"

// Readings the user holds at a value. The simulation keeps running: every
// writer of a reading (the ticks, and the few screens that write their own)
// writes through SimWrite, which stores the held value instead of the
// computed one, so a held reading has one writer, its histories take the
// held value, and releasing it gives it back to the simulation at the next
// write. Holds, releases and the held values come from one thread (the
// window's); the ticks read them from theirs.
void SimHold(SimField field, std::int32_t value);
void SimRelease(SimField field);
void SimReleaseAll();
bool SimIsHeld(SimField field);

// Stores every held value into its field: the ticks call this first, so a
// reading that nothing computes (a screen's own figure, a port's voltage)
// follows its hold too.
void SimApplyHolds();

// The value the field at `address` is held at, if it is held.
bool SimHeldValue(const void* address, std::int32_t& value);

// The held value of `field` while it is held, `computed` otherwise.
template <typename T>
T HeldOr(const Relaxed<T>& field, T computed) {
  std::int32_t held = 0;
  if (!SimHeldValue(&field, held)) return computed;
  const std::int64_t lo = std::numeric_limits<T>::min();
  const std::int64_t hi = std::numeric_limits<T>::max();
  return static_cast<T>(std::clamp<std::int64_t>(held, lo, hi));
}

// What a writer of the simulation stores: the held value while `field` is
// held, `computed` otherwise. Returns what was stored.
template <typename T>
T SimWrite(Relaxed<T>& field, T computed) {
  const T value = HeldOr(field, computed);
  field.store(value);
  return value;
}
