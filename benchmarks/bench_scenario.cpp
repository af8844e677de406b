// One simulated minute of an instrument's main screen, its readings held in
// the middle of their ranges, run as korvantis-render --scenario runs it:
// with a snap every second, without pictures (the ticks and the screen
// alone), and recorded whole. Wall time: the screen runs on its task thread
// while the runner waits, so one core at a time is busy.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "devices/registry.h"
#include "tests/support/temp_dir.h"
#include "tools/scenario/scenario_parser.h"
#include "tools/scenario/scenario_runner.h"

namespace {

enum class Pictures { kSnapEverySecond, kNone, kRecorded };

std::string MinuteOf(const Instrument& instrument, Pictures pictures) {
  std::string text = std::string("device ") + instrument.render_name + "\n";
  for (const SimInput& input : instrument.inputs()) {
    text += std::string("set ") + input.name + " " + std::to_string((input.minimum + input.maximum) / 2) + "\n";
  }
  if (pictures == Pictures::kRecorded) text += "record minute.png 60000\n";
  for (int second = 0; second < 60; ++second) {
    text += "wait 1000\n";
    if (pictures == Pictures::kSnapEverySecond) text += "snap second" + std::to_string(second) + ".png\n";
  }
  return text;
}

void BM_ScenarioMinute(benchmark::State& state, const char* device, Pictures pictures) {
  ScopedTempDir scratch;
  ScenarioError error;
  const auto scenario = ParseScenario(MinuteOf(*FindInstrument(device), pictures), error);
  if (!scenario) {
    state.SkipWithError(error.message.c_str());
    return;
  }
  const ScenarioPlace place{"minute.scenario", scratch.path(), scratch.path()};
  std::ostringstream report;
  for (auto _ : state) {
    if (RunScenario(*scenario, place, report) != 0) {
      state.SkipWithError(report.str().c_str());
      break;
    }
  }
}

// clang-format off
BENCHMARK_CAPTURE(BM_ScenarioMinute, voltaro, "voltaro", Pictures::kSnapEverySecond)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScenarioMinute, shuntex, "shuntex", Pictures::kSnapEverySecond)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScenarioMinute, clipora, "clipora", Pictures::kSnapEverySecond)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScenarioMinute, corvane, "corvane", Pictures::kSnapEverySecond)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScenarioMinute, solvane, "solvane", Pictures::kSnapEverySecond)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScenarioMinute, calidor, "calidor", Pictures::kSnapEverySecond)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScenarioMinute, voltaro_no_pictures, "voltaro", Pictures::kNone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScenarioMinute, voltaro_recorded, "voltaro", Pictures::kRecorded)->Unit(benchmark::kMillisecond)->UseRealTime();
// clang-format on

}  // namespace
