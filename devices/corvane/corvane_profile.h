#pragma once

#include "devices/common/instrument.h"
#include "runtime/device_task.h"

// What the Corvane task needs to run on its page.
const DeviceProfile& CorvaneProfile();

namespace corvane {
// The Corvane's entry in the instrument registry.
extern const Instrument kInstrument;
}  // namespace corvane
