// What a recording adds to each frame a page takes: the page's own
// conversion of the frame alone, against the same with the frame recorded,
// for a few changed rows (a moving marker) and a whole new screen, at actual
// and double size. Three thousand frames each, a minute at 50 frames a
// second, as a recording keeps every one of them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "pages/lcd_recording.h"
#include "pages/shown_frame.h"
#include "runtime/rgb565.h"

namespace {

constexpr int kW = 320;
constexpr int kH = 240;
constexpr int kFrames = 3000;

// Two screens that differ in `rows` rows from row 100 on (from the top
// when all of them do), shown by turns.
struct Screens {
  explicit Screens(int rows) : first(std::size_t{kW} * kH, Rgb565ToSurface(0x2104)), second(first) {
    const int top = rows >= kH ? 0 : 100;
    for (int y = top; y < top + rows; ++y) {
      for (int x = 0; x < kW; ++x) second[std::size_t{static_cast<std::size_t>(y)} * kW + x] = Rgb565ToSurface(0xF800);
    }
    changed.Add(top, top + rows);
  }
  const std::vector<SurfacePixel>& operator[](std::int64_t i) const { return i % 2 ? second : first; }
  std::vector<SurfacePixel> first, second;
  RowSpans changed;
};

void BM_ShowFrame(benchmark::State& state) {
  const Screens screens(static_cast<int>(state.range(0)));
  ShownFrame shown;
  const RowSpans all{{0, kH}};
  shown.Update({screens[0].data(), kW, kH, all});
  std::int64_t i = 1;
  for (auto _ : state) {
    shown.Update({screens[i++].data(), kW, kH, screens.changed});
    benchmark::DoNotOptimize(shown.image().constBits());
  }
}
BENCHMARK(BM_ShowFrame)->Arg(8)->Arg(kH)->Iterations(kFrames);

void BM_ShowAndRecordFrame(benchmark::State& state) {
  const Screens screens(static_cast<int>(state.range(0)));
  ShownFrame shown;
  const RowSpans all{{0, kH}};
  shown.Update({screens[0].data(), kW, kH, all});
  QImage backdrop(kW, kH, QImage::Format_RGB32);
  backdrop.fill(Qt::black);
  LcdRecording recording(shown.image(), backdrop, static_cast<int>(state.range(1)));
  std::int64_t i = 1;
  for (auto _ : state) {
    shown.Update({screens[i].data(), kW, kH, screens.changed});
    recording.Add(shown.image(), screens.changed, i * 20);
    ++i;
  }
}
BENCHMARK(BM_ShowAndRecordFrame)->Args({8, 1})->Args({8, 2})->Args({kH, 1})->Args({kH, 2})->Iterations(kFrames);

}  // namespace
