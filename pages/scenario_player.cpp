/*
 * Runs the scenario's steps in order on the Qt event loop. Next takes steps that need no time in
 * one go, until a press, hold or wait arms the single timer through After and returns; the timer's
 * callback then calls Next again. One pending callback and one shown key exist at a time.
 */
#include "pages/scenario_player.h"

#include <utility>

#include "runtime/key_queue.h"
#include "runtime/sim_holds.h"

namespace {
// Long enough to see a click on the page.
constexpr int kClickShownMs = 150;
}  // namespace

CScenarioPlayer::CScenarioPlayer(Scenario scenario, ShowKey show_key, QObject* parent)
    : QObject(parent), scenario_(std::move(scenario)), show_key_(std::move(show_key)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  // Emptied before the call, because the callback may itself call After and fill then_ again while
  // it is still running.
  connect(&timer_, &QTimer::timeout, this, [this] { std::exchange(then_, nullptr)(); });
}

void CScenarioPlayer::Start() {
  next_ = 0;
  playing_ = true;
  Next();
}

void CScenarioPlayer::Stop() {
  if (!playing_) return;
  timer_.stop();
  then_ = nullptr;
  // Code 0 stands for no key down.
  if (key_down_ != 0) show_key_(std::exchange(key_down_, 0), false);
  playing_ = false;
  emit finished();
}

void CScenarioPlayer::After(int ms, std::function<void()> then) {
  then_ = std::move(then);
  timer_.start(ms);
}

void CScenarioPlayer::Next() {
  using Kind = ScenarioStep::Kind;
  while (next_ < scenario_.steps.size()) {
    const ScenarioStep& step = scenario_.steps[next_++];
    switch (step.kind) {
      case Kind::kSet: SimHold(step.input->field, step.value); break;
      case Kind::kRelease: SimRelease(step.input->field); break;
      case Kind::kEvent: step.event->happen(); break;
      case Kind::kPress:
        show_key_(key_down_ = step.code, true);
        KeyQueuePush(step.code);
        return After(kClickShownMs, [this] {
          show_key_(std::exchange(key_down_, 0), false);
          Next();
        });
      case Kind::kHold: show_key_(key_down_ = step.code, true); return Hold(step, 0, 0);
      case Kind::kWait: return After(step.ms, [this] { Next(); });
      case Kind::kSnap:
      case Kind::kRecord:
      case Kind::kExpectPixel:
      case Kind::kExpectMatches: break;
    }
  }
  playing_ = false;
  emit finished();
}

// Press times count from the start of the hold, so each timer gets the difference: presses at 200
// and 500 in an 800 ms hold wait 200, 300 and 300. The captured step reference relies on
// scenario_.steps staying unchanged during play.
void CScenarioPlayer::Hold(const ScenarioStep& step, std::size_t index, int at_ms) {
  if (index == step.presses.size()) {
    return After(step.ms - at_ms, [this] {
      show_key_(std::exchange(key_down_, 0), false);
      Next();
    });
  }
  const TimedKey press = step.presses[index];
  After(press.at_ms - at_ms, [this, &step, index, press] {
    KeyQueuePush(press.code);
    Hold(step, index + 1, press.at_ms);
  });
}
