/*
 * Rebuilds the global records in place, so their addresses do not change, and runs the profile's
 * optional reset last.
 */
#include "runtime/records_reset.h"

#include <memory>

#include "runtime/device_status.h"
#include "runtime/key_queue.h"
#include "runtime/sim_readings.h"

void ResetRecords(const DeviceProfile& profile) {
  std::destroy_at(&DeviceStatus);
  std::construct_at(&DeviceStatus);
  std::destroy_at(&SimReadings);
  std::construct_at(&SimReadings);
  KeyQueueReset();
  if (profile.reset_state != nullptr) profile.reset_state();
}
