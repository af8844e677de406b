// Pixel throughput of the LCD interface against a plain memset of the same
// surface, in pixels per second.
#include <benchmark/benchmark.h>

#include <cstring>

#include "runtime/lcd_target.h"
#include "runtime/virtual_lcd.h"

namespace {

constexpr std::uint16_t kW = 480;
constexpr std::uint16_t kH = 320;

void BM_MemsetSurface(benchmark::State& state) {
  VirtualLcd lcd(kW, kH);
  for (auto _ : state) {
    // The surface takes 4 bytes a pixel, so one call clears 480 * 320 * 4 = 614400 bytes, which
    // relies on the rows lying end to end from row 0.
    std::memset(lcd.WritableRow(0), static_cast<int>(state.iterations() & 0xFF), std::size_t{kW} * kH * 4);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(BM_MemsetSurface);

void BM_FillRectWholeSurface(benchmark::State& state) {
  VirtualLcd lcd(kW, kH);
  LcdAttach(&lcd);
  std::uint16_t color = 0;
  for (auto _ : state) {
    LcdFillRect(0, 0, kW, kH, color++);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
  // Detached before lcd goes out of scope, so that the drawing functions are not left with a
  // pointer to a destroyed display.
  LcdAttach(nullptr);
}
BENCHMARK(BM_FillRectWholeSurface);

void BM_WritePixelStream(benchmark::State& state) {
  VirtualLcd lcd(kW, kH);
  LcdAttach(&lcd);
  std::uint16_t color = 0;
  for (auto _ : state) {
    // Setting the window is timed too, once for every 153600 pixels written.
    LcdSetWindow(0, 0, kW, kH);
    for (int i = 0; i < kW * kH; ++i) LcdWritePixel(color++);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
  LcdAttach(nullptr);
}
BENCHMARK(BM_WritePixelStream);

void BM_DrawPointScattered(benchmark::State& state) {
  VirtualLcd lcd(kW, kH);
  LcdAttach(&lcd);
  std::uint32_t seed = 12345;
  constexpr int kPoints = 4096;
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) {
      // A linear congruential step; unsigned arithmetic wraps modulo 2^32, and the fixed seed
      // gives the same points on every run.
      seed = seed * 1664525u + 1013904223u;
      // The coordinates come from the higher bits because the low bits of such a generator repeat
      // soonest; the remainders keep x below 480 and y below 320.
      LcdDrawPoint(static_cast<std::uint16_t>((seed >> 8) % kW), static_cast<std::uint16_t>((seed >> 20) % kH),
                   static_cast<std::uint16_t>(seed));
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
  LcdAttach(nullptr);
}
BENCHMARK(BM_DrawPointScattered);

}  // namespace
