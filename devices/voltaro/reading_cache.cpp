#include "devices/voltaro/reading_cache.h"

namespace voltaro {

kit::LastDrawn<SupplyReading> ReadingCache;
kit::RegulationIndicator CcCvIndicator;

}  // namespace voltaro
