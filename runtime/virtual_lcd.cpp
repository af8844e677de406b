/*
 * Keeps the LCD's pixels row by row beside one mark per row, and hands the marked rows on as spans
 * for whoever shows the surface.
 */
#include "runtime/virtual_lcd.h"

#include <algorithm>

// Every row starts marked, so the first TakeWrittenRows() reports the whole surface.
VirtualLcd::VirtualLcd(std::uint16_t width, std::uint16_t height)
    : width_(width), height_(height), pixels_(std::size_t{width} * height, kLcdKeyColor), written_(height, 1) {}

SurfacePixel VirtualLcd::PixelAt(int x, int y) const noexcept {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kLcdKeyColor;
  return pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
}

void VirtualLcd::AttachPresenter(LcdPresenter* presenter) noexcept {
  presenter_.store(presenter, std::memory_order_release);
}

LcdPresenter* VirtualLcd::presenter() const noexcept { return presenter_.load(std::memory_order_acquire); }

void VirtualLcd::Clear() noexcept {
  std::fill(pixels_.begin(), pixels_.end(), kLcdKeyColor);
  std::fill(written_.begin(), written_.end(), 1);
}

void VirtualLcd::ForgetWrittenRows() noexcept { std::fill(written_.begin(), written_.end(), 0); }

void VirtualLcd::TakeWrittenRows(RowSpans& rows) {
  int y = 0;
  while (y < height_) {
    if (written_[static_cast<std::size_t>(y)] == 0) {
      ++y;
      continue;
    }
    // A run ends one past its last row: with rows 2, 3 and 5 marked, the spans are 2 to 4 and 5 to
    // 6.
    const int top = y;
    while (y < height_ && written_[static_cast<std::size_t>(y)] != 0) written_[static_cast<std::size_t>(y++)] = 0;
    rows.Add(top, y);
  }
}
