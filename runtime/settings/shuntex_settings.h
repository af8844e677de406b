#pragma once

#include <cstdint>

#include "runtime/shared_value.h"

// Settings of the short killer.
struct ShuntexSettings {};

// The short killer's part of the simulated readings.
struct ShuntexReadings {
  void Zero() noexcept {}
};
