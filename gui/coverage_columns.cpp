#include "gui/coverage_columns.h"

#include <algorithm>
#include <array>

#include "gui/coord.h"
#include "gui/draw_state.h"
#include "gui/tint.h"
#include "runtime/lcd_target.h"

namespace {

// What each coverage value draws, as surface words. Kept from one call to
// the next on the thread: a reading's glyphs share their colour and paper.
struct Ink {
  std::uint16_t color = 0;
  std::uint16_t back = 0;
  int paper_below = -1;
  std::array<SurfacePixel, 256> words{};

  void Prepare(std::uint16_t new_color, std::uint16_t new_back, int new_paper_below) {
    if (new_color == color && new_back == back && new_paper_below == paper_below) return;
    color = new_color;
    back = new_back;
    paper_below = new_paper_below;
    for (int v = 0; v < 256; ++v) {
      words[static_cast<std::size_t>(v)] = Rgb565ToSurface(v < paper_below ? back : FullTint(v, color));
    }
  }
};

}  // namespace

void DrawCoverageColumns(const UnpackedImage& coverage, int x, int y, int first_column, int width, int paper_below,
                         std::uint16_t color) {
  thread_local Ink ink;
  ink.Prepare(color, GuiDrawState.BackColor, paper_below);
  LcdSetWindow(U16(x), U16(y), U16(width), U16(coverage.height()));
  // A row goes to the surface a span at a time.
  std::array<SurfacePixel, 128> row;
  for (int r = 0; r < coverage.height(); ++r) {
    for (int done = 0; done < width;) {
      const int n = std::min(static_cast<int>(row.size()), width - done);
      for (int i = 0; i < n; ++i) row[static_cast<std::size_t>(i)] = ink.words[coverage.At(first_column + done + i, r)];
      LcdStreamPixels(row.data(), static_cast<std::size_t>(n));
      done += n;
    }
  }
}
