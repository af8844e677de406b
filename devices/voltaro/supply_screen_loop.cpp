/*
 * Clears the drawn-reading records before entering the common loop, so no screen trusts its
 * predecessor's pixels.
 */
#include "devices/voltaro/supply_screen_loop.h"

#include "devices/voltaro/supply_reading_cache.h"
#include "devices/voltaro/supply_regulation_indicator.h"

namespace voltaro {

int RunSupplyScreenLoop(const kit::ScreenLoop& screen) {
  ReadingCache.Forget();
  CcCvIndicator.Forget();
  return kit::RunScreenLoop(screen);
}

}  // namespace voltaro
