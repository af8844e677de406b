#include "runtime/lcd_target.h"

#include <algorithm>

#include "runtime/lcd_presenter.h"

LcdTargetState LcdTarget;

namespace {

void FillSpan(int y, int x_first, int x_last, SurfacePixel p) noexcept {
  VirtualLcd* s = LcdTarget.surface;
  if (s == nullptr || y < 0 || y >= s->height()) return;
  x_first = std::max(x_first, 0);
  x_last = std::min(x_last, s->width() - 1);
  if (x_first > x_last) return;
  std::fill_n(s->WritableRow(y) + x_first, x_last - x_first + 1, p);
}

void FillRows(std::uint16_t first_row, std::uint64_t rows, int x_first, int x_last, SurfacePixel p) noexcept {
  // Rows past 65535 come round to row 0 with the 16-bit cursor.
  const std::uint64_t distinct = std::min<std::uint64_t>(rows, 0x10000);
  const std::uint64_t end = first_row + distinct;
  const int height = LcdTarget.surface ? LcdTarget.surface->height() : 0;
  for (std::uint64_t y = first_row; y < std::min<std::uint64_t>(end, height); ++y) {
    FillSpan(static_cast<int>(y), x_first, x_last, p);
  }
  if (end > 0x10000) {
    for (std::uint64_t y = 0; y < std::min<std::uint64_t>(end - 0x10000, height); ++y) {
      FillSpan(static_cast<int>(y), x_first, x_last, p);
    }
  }
}

// How many of `count` pixels fit from column `cx` to the window's right edge
// `limit`: none once the cursor has gone past that edge.
int RunToRowEnd(int cx, std::uint64_t count, int limit) noexcept {
  if (cx > limit) return 0;
  return static_cast<int>(std::min<std::uint64_t>(count, static_cast<std::uint64_t>(limit - cx + 1)));
}

// Moves the cursor past `run` pixels written from column `cx` of its row,
// which end at or before the window's right edge `limit`.
void AdvancePastRun(int cx, int run, int limit) noexcept {
  LcdTargetState& t = LcdTarget;
  if (cx + run > limit) {
    t.cursor_x = t.window_x0;
    t.cursor_y = static_cast<std::uint16_t>(t.cursor_y + 1);
  } else {
    t.cursor_x = static_cast<std::uint16_t>(cx + run);
  }
}

// Streams pixels from the cursor up to and including the next row wrap, with
// the exact per-pixel rules; returns how many it took (at least one).
std::uint64_t StreamRun(SurfacePixel p, std::uint64_t count, int limit) noexcept {
  LcdTargetState& t = LcdTarget;
  const int cx = t.cursor_x;
  const int run = RunToRowEnd(cx, count, limit);
  if (run == 0) {
    LcdWriteSurfacePixel(p);
    return 1;
  }
  FillSpan(t.cursor_y, cx, cx + run - 1, p);
  AdvancePastRun(cx, run, limit);
  return static_cast<std::uint64_t>(run);
}

}  // namespace

void LcdAttach(VirtualLcd* surface) noexcept {
  LcdTarget.surface = surface;
  LcdTarget.lcd_width = surface ? surface->width() : 0;
  LcdTarget.lcd_height = surface ? surface->height() : 0;
}

void LcdSetWindow(std::uint16_t x, std::uint16_t y, std::uint16_t width, std::uint16_t height) noexcept {
  LcdTarget.window_x0 = x;
  LcdTarget.window_y0 = y;
  LcdTarget.window_width = width;
  LcdTarget.window_height = height;
  LcdTarget.cursor_x = x;
  LcdTarget.cursor_y = y;
}

void LcdStreamColor(std::uint16_t color, std::uint64_t count) noexcept {
  LcdTargetState& t = LcdTarget;
  const SurfacePixel p = Rgb565ToSurface(color);
  const int x0 = t.window_x0;
  const int limit = x0 + int{t.window_width} - 1;

  if (limit >= 0xFFFF) {
    // The 16-bit cursor can never pass the window's edge: every pixel lands
    // on the cursor's row, the column counting round through 65535 to 0.
    const int cx = t.cursor_x;
    const auto n = static_cast<int>(std::min<std::uint64_t>(count, 0x10000));
    FillSpan(t.cursor_y, cx, std::min(cx + n, 0x10000) - 1, p);
    if (cx + n > 0x10000) FillSpan(t.cursor_y, 0, cx + n - 0x10000 - 1, p);
    t.cursor_x = static_cast<std::uint16_t>(cx + count);
    return;
  }

  // Finish a row that an earlier stream left half done.
  while (count > 0 && t.cursor_x != x0) count -= StreamRun(p, count, limit);
  if (count == 0) return;

  // Whole rows from the window's left column. A zero-width window takes one
  // pixel per row; at column 65535 its row runs round through every column.
  int row_first = x0;
  int row_last = limit;
  std::uint64_t row_length = static_cast<std::uint64_t>(limit - x0 + 1);
  if (x0 > limit) {
    row_last = x0;
    row_length = 1;
    if (x0 == 0xFFFF) {
      row_first = 0;
      row_length = 0x10000;
    }
  }
  const std::uint64_t rows = count / row_length;
  FillRows(t.cursor_y, rows, row_first, row_last, p);
  t.cursor_y = static_cast<std::uint16_t>(t.cursor_y + rows);
  count -= rows * row_length;

  while (count > 0) count -= StreamRun(p, count, limit);
}

void LcdStreamPixels(const SurfacePixel* pixels, std::size_t count) noexcept {
  LcdTargetState& t = LcdTarget;
  VirtualLcd* s = t.surface;
  const int limit = int{t.window_x0} + int{t.window_width} - 1;
  while (count > 0) {
    const int cx = t.cursor_x;
    const int run = RunToRowEnd(cx, count, limit);
    // Past the window's edge, or off the surface, the per-pixel rule itself.
    if (run == 0 || s == nullptr || t.cursor_y >= s->height() || cx + run > s->width()) {
      LcdWriteSurfacePixel(*pixels++);
      --count;
      continue;
    }
    std::copy_n(pixels, run, s->WritableRow(t.cursor_y) + cx);
    pixels += run;
    count -= static_cast<std::size_t>(run);
    AdvancePastRun(cx, run, limit);
  }
}

void LcdHLine(std::uint16_t x, std::uint16_t y, std::uint16_t length, std::uint16_t color) noexcept {
  LcdSetWindow(x, y, length, 1);
  LcdStreamColor(color, length);
}

void LcdVLine(std::uint16_t x, std::uint16_t y, std::uint16_t length, std::uint16_t color) noexcept {
  LcdSetWindow(x, y, 1, length);
  LcdStreamColor(color, length);
}

void LcdFillRect(std::uint16_t x, std::uint16_t y, std::uint16_t width, std::uint16_t height,
                 std::uint16_t color) noexcept {
  LcdSetWindow(x, y, width, height);
  LcdStreamColor(color, std::uint64_t{width} * height);
}

void LcdDrawPoint(std::uint16_t x, std::uint16_t y, std::uint16_t color) noexcept {
  LcdStorePixel(x, y, Rgb565ToSurface(color));
}

void LcdPresent() noexcept {
  VirtualLcd* surface = LcdTarget.surface;
  LcdPresenter* presenter = surface ? surface->presenter() : nullptr;
  if (presenter != nullptr) {
    presenter->Present(*surface);
  } else if (surface != nullptr) {
    surface->ForgetWrittenRows();  // nobody to show them to
  }
}
