#pragma once

#include <cstdint>

#include "runtime/shared_value.h"

// Settings of the bench monitor.
struct CorvaneSettings {};

// The bench monitor's part of the simulated readings.
struct CorvaneReadings {
  void Zero() noexcept {}
};
