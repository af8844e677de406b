#pragma once

#include <memory>

#include "runtime/device_status.h"
#include "runtime/device_task.h"
#include "runtime/key_queue.h"
#include "runtime/sim_readings.h"

// Every process-wide record back to program start, and the instrument's own
// screen state with it, so a test never depends on what ran before it. Call
// it only while no task runs.
inline void ResetRecords(const DeviceProfile& profile) {
  std::destroy_at(&DeviceStatus);
  std::construct_at(&DeviceStatus);
  std::destroy_at(&SimReadings);
  std::construct_at(&SimReadings);
  KeyQueueReset();
  if (profile.reset_state != nullptr) profile.reset_state();
}
