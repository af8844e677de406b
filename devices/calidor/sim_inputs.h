#pragma once

#include <span>

#include "runtime/sim_input.h"

namespace calidor {

// The readings the simulation panel can hold on this instrument and the
// events it can raise.
std::span<const SimInput> SimInputs();
std::span<const SimEvent> SimEvents();

}  // namespace calidor
