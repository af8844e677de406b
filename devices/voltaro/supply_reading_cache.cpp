/*
 * Defines the record of last drawn readings that RunSupplyScreenLoop clears.
 */
#include "devices/voltaro/supply_reading_cache.h"

namespace voltaro {

kit::LastDrawn<SupplyReading> ReadingCache;

}  // namespace voltaro
