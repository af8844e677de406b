#pragma once

#include "devices/common/instrument.h"
#include "runtime/device_task.h"

// What the Shuntex task needs to run on its page.
const DeviceProfile& ShuntexProfile();

namespace shuntex {
// The Shuntex's entry in the instrument registry.
extern const Instrument kInstrument;
}  // namespace shuntex
