#include "devices/voltaro/supply_screen_loop.h"

#include "devices/voltaro/supply_reading_cache.h"
#include "devices/voltaro/supply_regulation.h"
#include "runtime/key_queue.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"
#include "runtime/task_flags.h"

int RunSupplyScreenLoop(const SupplyScreenLoop& screen) {
  screen.draw();
  CcCvState = kRegulationUnknown;
  ReadingCache.Forget();
  while (!TaskShouldLeave()) {
    if (SimReadings.supply_tick_100ms != 0) {
      // Cleared first: a tick that comes during the refresh is seen next turn.
      SimReadings.supply_tick_100ms = 0;
      if (screen.refresh) screen.refresh();
    }
    if (screen.each_turn) screen.each_turn();
    const int result = screen.handle_key(KeyQueuePop());
    if (result != kStayOnScreen) return result;
    LcdPresent();
  }
  return 0;
}
