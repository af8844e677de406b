#pragma once

#include "devices/common/instrument.h"
#include "runtime/device_task.h"

// What the Calidor task needs to run on its page.
const DeviceProfile& CalidorProfile();

namespace calidor {
// The Calidor's entry in the instrument registry.
extern const Instrument kInstrument;
}  // namespace calidor
