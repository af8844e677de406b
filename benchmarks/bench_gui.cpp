// Per-call cost of the screen graphics library's busiest draws, with the
// pixels each call writes as items, so that items per second compares
// directly with the plain pixel stream of BM_PixelStream.
#include <benchmark/benchmark.h>

#include <string>

#include "gui/draw_state.h"
#include "gui/meters.h"
#include "gui/numbers.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "gui_assets/numbers_images.h"
#include "runtime/lcd_target.h"
#include "runtime/virtual_lcd.h"

namespace {

// Wide enough for a 40-character line in the 24-pixel fonts.
constexpr std::uint16_t kW = 1024;
constexpr std::uint16_t kH = 320;

// Attaches a virtual screen with white on black for one benchmark. The destructor body runs before
// lcd is destroyed, so the global target never points at a dead screen.
struct Surface {
  VirtualLcd lcd{kW, kH};
  Surface() {
    LcdAttach(&lcd);
    GuiDrawState.ForeColor = 0xFFFF;
    GuiDrawState.BackColor = 0x0000;
  }
  ~Surface() { LcdAttach(nullptr); }
};

// Call this after the timing loop, when the iteration count is final; pixels is the count for a
// single call.
void Report(benchmark::State& state, std::int64_t pixels) {
  state.SetItemsProcessed(state.iterations() * pixels);
  state.counters["pixels"] = static_cast<double>(pixels);
}

// The pixel interface alone: one window, then N streamed pixels.
void BM_PixelStream(benchmark::State& state) {
  Surface s;
  const auto n = state.range(0);
  std::uint16_t c = 0;
  for (auto _ : state) {
    LcdSetWindow(0, 0, 40, 200);
    for (std::int64_t i = 0; i < n; ++i) LcdWritePixel(c++);
    benchmark::ClobberMemory();
  }
  Report(state, n);
}
// The two counts equal the pixels of BM_NumStrip20 and BM_BigNum59, so those can be compared with
// a bare stream of the same length.
BENCHMARK(BM_PixelStream)->Arg(3016)->Arg(12528);

void BM_DrawString40(benchmark::State& state) {
  Surface s;
  const int font_id = static_cast<int>(state.range(0));
  // Both tables are indexed by font id. Ids 1, 3 and 7 hold zeros and are not registered below;
  // running one would report no pixels.
  const int cell_w[] = {6, 0, 8, 0, 10, 12, 16, 0, 24};
  const int cell_h[] = {12, 0, 16, 0, 20, 24, 24, 0, 28};
  const std::string text = font_id == 8 ? std::string("0123456789AHVW0123456789AHVW0123456789AH")
                                        : std::string("The quick brown fox jumps over 12 lazy d");
  GuiDrawState.FontId = static_cast<std::uint8_t>(font_id);
  for (auto _ : state) {
    GuiDrawString(0, 0, text.c_str());
    benchmark::ClobberMemory();
  }
  // Both texts are exactly 40 characters long, so font 0 counts 40 * 6 * 12 = 2880 pixels. A
  // changed text must keep that length.
  Report(state, 40 * cell_w[font_id] * cell_h[font_id]);
}
BENCHMARK(BM_DrawString40)->Arg(0)->Arg(2)->Arg(4)->Arg(5)->Arg(6)->Arg(8);

void BM_NumStrip20(benchmark::State& state) {
  Surface s;
  for (auto _ : state) {
    GuiDrawNumStrip20(10, 10, "12.34V", NumStrip20, 0x07E0);
    benchmark::ClobberMemory();
  }
  // Four digits 20 wide plus the point and the V at 12 each make 104 columns of 29 rows, 3016
  // pixels.
  Report(state, (4 * 20 + 12 + 12) * 29);
}
BENCHMARK(BM_NumStrip20);

void BM_BigNum59(benchmark::State& state) {
  Surface s;
  for (auto _ : state) {
    GuiDrawBigNum59(10, 10, "12.34", 0xFFFF);
    benchmark::ClobberMemory();
  }
  // Four digits of 52 by 59 and a point of 16 by 16, 12528 pixels.
  Report(state, 4 * 52 * 59 + 16 * 16);
}
BENCHMARK(BM_BigNum59);

void BM_LineAAAcrossScreen(benchmark::State& state) {
  Surface s;
  for (auto _ : state) {
    GuiDrawLineAA(0, 20, 479, 300, 0xFFFF);
    benchmark::ClobberMemory();
  }
  // Counted as two pixels for each of the 479 steps along x, the longer axis.
  Report(state, 479 * 2);
}
BENCHMARK(BM_LineAAAcrossScreen);

// Reports time per call only, without a pixel count.
void BM_FillCircle100(benchmark::State& state) {
  Surface s;
  for (auto _ : state) {
    GuiFillCircle(240, 160, 100, 0xF800);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillCircle100);

void BM_ArcAAKind6Radius150(benchmark::State& state) {
  Surface s;
  for (auto _ : state) {
    GuiDrawArcAA(240, 200, 150, 40, 140, 0x8410, 6);
    benchmark::ClobberMemory();
  }
  // A fixed count of 1374, to be worked out again if the radius, the angles or the kind change.
  Report(state, 229 * 6);
}
BENCHMARK(BM_ArcAAKind6Radius150);

}  // namespace
