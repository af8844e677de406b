#include "devices/common/screen_loop.h"

#include <chrono>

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

// A last resort for an input that wakes nobody (a leave request); ticks,
// keys, stops and a page that frees its frame wake the task at once.
constexpr auto kIdleWait = std::chrono::milliseconds(1000);

// While the screen runs, the 20 ms tick wakes its task only if it takes it;
// a screen run from within another one gives the choice back as it was.
class TwentyMsWake {
 public:
  explicit TwentyMsWake(bool wanted) noexcept : outer_(TaskWakeOnTwentyMsWanted()) { TaskWakeOnTwentyMs(wanted); }
  TwentyMsWake(const TwentyMsWake&) = delete;
  TwentyMsWake& operator=(const TwentyMsWake&) = delete;
  ~TwentyMsWake() { TaskWakeOnTwentyMs(outer_); }

 private:
  const bool outer_;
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
    // Noted before anything is looked at, so that whatever comes later ends
    // the wait below.
    const std::uint32_t seen = TaskWakeCount();
    const auto wanted = static_cast<std::uint8_t>(screen.clock ? screen.ticks | kTickSecond : screen.ticks);
    const Ticks taken = TakeTicks(wanted);
    if (screen.refresh != nullptr) screen.refresh(taken);
    if (screen.clock && taken.Has(kTickSecond)) DrawClock(*screen.clock);
    const std::uint8_t key = KeyQueuePop();
    const int result = screen.handle_key(key);
    if (result != kStayOnScreen) return result;
    LcdPresent();
    // Another key may wait behind this one. Otherwise nothing can change
    // before a tick the screen takes, a key, a stop or the page freeing its
    // frame, and each of them wakes the task.
    if (key == KEY_NONE) TaskWakeWait(seen, kIdleWait);
  }
  return 0;
}

}  // namespace kit
