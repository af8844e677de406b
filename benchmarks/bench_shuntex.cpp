// The short killer's screens: the full drawing of each as it is entered
// (with the task already stopped a routine draws once and returns), and
// the way of a knob click from the queue to the frame that shows it, on a
// real task thread paced by a stepping presenter.
#include <benchmark/benchmark.h>

#include "devices/shuntex/screens.h"
#include "devices/shuntex/shuntex_profile.h"
#include "platform/beeper.h"
#include "platform/doubles/recording_beeper.h"
#include "runtime/device_status.h"
#include "runtime/key_queue.h"
#include "runtime/lcd_target.h"
#include "runtime/stepping_presenter.h"
#include "runtime/task_flags.h"
#include "runtime/virtual_lcd.h"

namespace {

void BM_ShuntexScreenDraw(benchmark::State& state, int (*screen)()) {
  VirtualLcd lcd(320, 240);
  LcdAttach(&lcd);
  DeviceStatus.set_millivolts = 5000;
  DeviceStatus.set_milliamps = 6000;
  Task.task_running.store(0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen());
    benchmark::ClobberMemory();
  }
  LcdAttach(nullptr);
}

BENCHMARK_CAPTURE(BM_ShuntexScreenDraw, main, shuntex::MainScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShuntexScreenDraw, menu, shuntex::SettingsMenu)->Unit(benchmark::kMicrosecond);

// A click of the knob face: the edit target switches, the marker moves and
// the message is chosen, all before the frame of the same turn goes out.
void BM_ShuntexClickToFrame(benchmark::State& state) {
  RecordingBeeper beeper;
  InstallBeeper(&beeper);
  VirtualLcd lcd(320, 240);
  SteppingPresenter stepper;
  DeviceTaskRunner runner;
  runner.Start(ShuntexProfile(), lcd, &stepper);
  if (!stepper.WaitParked()) state.SkipWithError("the task did not present its first frame");
  for (auto _ : state) {
    KeyQueuePush(KEY_FUN1);
    if (!stepper.Step()) {
      state.SkipWithError("the task did not present the click");
      break;
    }
  }
  stepper.Release();
  runner.Stop();
  InstallBeeper(nullptr);
}

BENCHMARK(BM_ShuntexClickToFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
