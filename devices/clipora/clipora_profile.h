#pragma once

#include "devices/common/instrument.h"
#include "runtime/device_task.h"

// What the Clipora task needs to run on its page.
const DeviceProfile& CliporaProfile();

namespace clipora {
// The Clipora's entry in the instrument registry.
extern const Instrument kInstrument;
}  // namespace clipora
