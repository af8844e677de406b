/*
 * Holds the last-drawn records and drops them together in one call.
 */
#include "devices/voltaro/reading_cache.h"

namespace voltaro {

kit::LastDrawn<SupplyReading> ReadingCache;
kit::RegulationIndicator CcCvIndicator;

void ForgetDrawnReadings() {
  ReadingCache.Forget();
  CcCvIndicator.Forget();
}

}  // namespace voltaro
