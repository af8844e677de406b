/*
 * Reads and clears the tick flag in one atomic step.
 */
#include "devices/voltaro/tick.h"

#include "runtime/sim_readings.h"

namespace voltaro {

bool TakeSupplyTick() noexcept { return SimReadings.supply_tick_100ms.exchange(0) != 0; }

}  // namespace voltaro
