#pragma once

#include <algorithm>
#include <cstdint>

#include "runtime/sim_field.h"

// A reading an instrument shows that the user may hold at a value: its name
// in the instrument's own terms, its label in English and Chinese, its unit,
// the range and step the simulation panel offers, and the field behind it.
struct SimInput {
  const char* name;  // "main_out.millivolts", "port_cells[3].milliamps"
  const char* english;
  const char* chinese;
  const char* unit;
  std::int32_t minimum;
  std::int32_t maximum;
  std::int32_t step;
  SimField field;

  std::int32_t Clamp(std::int32_t value) const noexcept { return std::clamp(value, minimum, maximum); }
};

// Something that happens to an instrument outside its keys (the handle put
// in its stand, a short on the output), raised from the simulation panel.
struct SimEvent {
  const char* name;  // "handle-lifted": how a scenario names it
  const char* english;
  const char* chinese;
  void (*happen)();  // sets the readings it changes and posts the codes it sends
};
