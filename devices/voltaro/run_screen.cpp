/*
 * Clears the drawn state first, then returns the loop's own result.
 */
#include "devices/voltaro/run_screen.h"

#include "devices/voltaro/reading_cache.h"

namespace voltaro {

int RunScreen(const kit::ScreenLoop& screen) {
  ReadingCache.Forget();
  CcCvIndicator.Forget();
  return kit::RunScreenLoop(screen);
}

}  // namespace voltaro
