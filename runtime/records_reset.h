#pragma once

#include "runtime/device_task.h"

// Every process-wide record back to program start (the device status, the
// simulated readings, the key queue), and the instrument's own screen state
// with it, so that a run never depends on what ran before it in the same
// process. Call it only while no task runs.
void ResetRecords(const DeviceProfile& profile);
