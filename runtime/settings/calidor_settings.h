#pragma once

#include <cstdint>

#include "runtime/shared_value.h"

// Settings of the hot-air station.
struct CalidorSettings {};

// The hot-air station's part of the simulated readings.
struct CalidorReadings {
  void Zero() noexcept {}
};
