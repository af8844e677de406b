// Full drawing of each power-supply screen, as it happens when the screen is
// entered (the gauge and dial screens also compute and write their needle
// tables). A routine entered with the task already stopped draws its screen
// once and returns at once, which is what is timed here.
#include <benchmark/benchmark.h>

#include "devices/voltaro/screens.h"
#include "devices/voltaro/start_values.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"
#include "runtime/task_flags.h"
#include "runtime/virtual_lcd.h"
#include "tests/support/temp_dir.h"

using namespace voltaro;

namespace {

void BM_SupplyScreenDraw(benchmark::State& state, int (*screen)()) {
  ScopedTempDir scratch;  // the table files go there, not wherever the benchmark runs
  VirtualLcd lcd(480, 320);
  LcdAttach(&lcd);
  SetStartValues();
  SimReadings.main_out.millivolts = 12000;
  SimReadings.main_out.milliamps = 2500;
  Task.task_running.store(0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen());
    benchmark::ClobberMemory();
  }
  LcdAttach(nullptr);
}

BENCHMARK_CAPTURE(BM_SupplyScreenDraw, car_mode, CarModeScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SupplyScreenDraw, standard, StandardScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SupplyScreenDraw, curve, CurveScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SupplyScreenDraw, energy, EnergyScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SupplyScreenDraw, presets, PresetsScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SupplyScreenDraw, digital, DigitalScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SupplyScreenDraw, menu, SettingsMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
