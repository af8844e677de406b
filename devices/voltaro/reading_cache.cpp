#include "devices/voltaro/reading_cache.h"

namespace voltaro {

kit::LastDrawn<SupplyReading> ReadingCache;

}  // namespace voltaro
