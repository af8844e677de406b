#pragma once

#include <cstdint>

namespace kit {

// Stands in for an instrument's screens until they exist: a frame in the
// device's own colour, a bar that follows the simulated main output, and a
// strip that lights the cell of the last key code taken from the queue, so
// a person can tell the pages apart and see that keys arrive. Returns when
// the task is stopped or the device's leave request is raised.
void RunPlaceholderScreen(std::uint16_t accent);

}  // namespace kit
