#pragma once

#include "devices/common/instrument.h"
#include "runtime/device_task.h"

// What the Solvane task needs to run on its page.
const DeviceProfile& SolvaneProfile();

namespace solvane {
// The Solvane's entry in the instrument registry.
extern const Instrument kInstrument;
}  // namespace solvane
