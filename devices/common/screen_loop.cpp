#include "devices/common/screen_loop.h"

#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/key_queue.h"
#include "runtime/lcd_target.h"
#include "runtime/task_flags.h"
#include "runtime/task_wake.h"

namespace kit {

namespace {

template <typename Flag>
bool Take(std::uint8_t wanted, Tick tick, Flag& flag) {
  return (wanted & tick) != 0 && flag.exchange(0) != 0;
}

// While the screen runs, the 20 ms tick wakes its task only if it takes it.
class TwentyMsWake {
 public:
  explicit TwentyMsWake(bool wanted) noexcept { TaskWakeOnTwentyMs(wanted); }
  TwentyMsWake(const TwentyMsWake&) = delete;
  TwentyMsWake& operator=(const TwentyMsWake&) = delete;
  ~TwentyMsWake() { TaskWakeOnTwentyMs(true); }
};

}  // namespace

Ticks TakeTicks(std::uint8_t wanted) noexcept {
  DeviceStatusRecord& s = DeviceStatus;
  std::uint8_t taken = 0;
  if (Take(wanted, kTick20ms, s.tick_20ms)) taken |= kTick20ms;
  if (Take(wanted, kTick100ms, s.tick_100ms)) taken |= kTick100ms;
  if (Take(wanted, kTick200ms, s.tick_200ms)) taken |= kTick200ms;
  if (Take(wanted, kTick500ms, s.tick_500ms)) taken |= kTick500ms;
  if (Take(wanted, kTickSecond, s.second_changed)) taken |= kTickSecond;
  return {taken};
}

int RunScreenLoop(const ScreenLoop& screen) {
  const TwentyMsWake twenty_ms_wake((screen.ticks & kTick20ms) != 0);
  screen.draw();
  if (screen.drain_keys_on_entry) {
    while (KeyQueuePop() != KEY_NONE) {
    }
  }
  while (!TaskShouldLeave()) {
    const auto wanted = static_cast<std::uint8_t>(screen.clock ? screen.ticks | kTickSecond : screen.ticks);
    const Ticks taken = TakeTicks(wanted);
    if (screen.refresh != nullptr) screen.refresh(taken);
    if (screen.clock && taken.Has(kTickSecond)) DrawClock(*screen.clock);
    const int result = screen.handle_key(KeyQueuePop());
    if (result != kStayOnScreen) return result;
    LcdPresent();
  }
  return 0;
}

}  // namespace kit
