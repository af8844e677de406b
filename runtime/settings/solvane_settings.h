#pragma once

#include <cstdint>

#include "runtime/shared_value.h"

// Settings of the soldering station.
struct SolvaneSettings {};

// The soldering station's part of the simulated readings.
struct SolvaneReadings {
  void Zero() noexcept {}
};
