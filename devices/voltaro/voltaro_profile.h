#pragma once

#include "devices/common/instrument.h"
#include "runtime/device_task.h"

// What the Voltaro task needs to run on its page.
const DeviceProfile& VoltaroProfile();

namespace voltaro {
// The Voltaro's entry in the instrument registry.
extern const Instrument kInstrument;
}  // namespace voltaro
