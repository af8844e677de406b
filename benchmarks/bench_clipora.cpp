// Full drawing of each power-clip screen and its menu, as it happens when
// the screen is entered (the two meter screens also compute and write their
// needle tables). A routine entered with the task already stopped draws its
// screen once and returns at once, which is what is timed here.
#include <benchmark/benchmark.h>

#include "devices/clipora/screens.h"
#include "runtime/device_status.h"
#include "runtime/lcd_target.h"
#include "runtime/task_flags.h"
#include "runtime/virtual_lcd.h"
#include "tests/support/temp_dir.h"

namespace {

void BM_ClipScreenDraw(benchmark::State& state, int (*screen)()) {
  ScopedTempDir scratch;  // the table files go there, not wherever the benchmark runs
  VirtualLcd lcd(240, 320);
  LcdAttach(&lcd);
  DeviceStatus.language = 1;
  Task.task_running.store(0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen());
    benchmark::ClobberMemory();
  }
  LcdAttach(nullptr);
}

BENCHMARK_CAPTURE(BM_ClipScreenDraw, standard, clipora::StandardScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ClipScreenDraw, simple, clipora::SimpleScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ClipScreenDraw, analog_meter, clipora::AnalogMeterScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ClipScreenDraw, menu, clipora::SettingsMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
