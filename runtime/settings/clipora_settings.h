#pragma once

#include <cstdint>

#include "runtime/shared_value.h"

// Settings of the power clip.
struct CliporaSettings {
  Relaxed<std::uint16_t> protect_milliamps;  // the shared start-value routine sets it too
};

// The power clip's part of the simulated readings.
struct CliporaReadings {
  void Zero() noexcept {}
};
