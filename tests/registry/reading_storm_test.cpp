#include <gtest/gtest.h>

#include <random>
#include <string>

#include "devices/registry.h"
#include "runtime/key_codes.h"
#include "runtime/sim_holds.h"
#include "runtime/sim_tick.h"
#include "support/task_fixture.h"

namespace {

// Random keys on every turn while every declared reading is held at its
// lower end, its upper end, somewhere in between or swept along its steps,
// and the instrument's events go off now and then: no screen may trip over
// a reading at either end of its range (the sanitizer trees run this too)
// or stop answering.
class ReadingStormTest : public DeviceTaskFixture, public ::testing::WithParamInterface<const Instrument*> {
 protected:
  ReadingStormTest() : DeviceTaskFixture(GetParam()->profile) {}
  void TearDown() override {
    DeviceTaskFixture::TearDown();
    SimReleaseAll();
  }

  void HoldEveryReading(int turn, std::mt19937& rng) {
    for (const SimInput& input : GetParam()->inputs()) {
      const std::int32_t span = input.maximum - input.minimum;
      std::int32_t value = input.minimum;
      switch (turn % 4) {
        case 0: value = input.minimum; break;
        case 1: value = input.maximum; break;
        case 2: value = input.minimum + static_cast<std::int32_t>(rng() % static_cast<std::uint32_t>(span + 1)); break;
        default: value = input.minimum + (turn / 4) * input.step % (span + 1); break;
      }
      SimHold(input.field, value);
    }
  }
};

TEST_P(ReadingStormTest, ScreensSurviveKeysWithReadingsAtAndBetweenTheirEnds) {
  std::mt19937 rng(20261217);
  Start();
  const auto events = GetParam()->events();
  for (int turn = 0; turn < 400; ++turn) {
    HoldEveryReading(turn, rng);
    for (int i = 0; i < 4; ++i) SimTick(20);
    SimTick(100);
    SimTick(20);
    if (!events.empty() && turn % 37 == 36) events[rng() % events.size()].happen();
    KeyQueuePush(static_cast<std::uint8_t>(1 + rng() % KEY_KNOB2_LONG));
    Step();
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, ReadingStormTest, ::testing::ValuesIn(Instruments()),
                         [](const ::testing::TestParamInfo<const Instrument*>& p) {
                           return std::string(p.param->render_name);
                         });

}  // namespace
