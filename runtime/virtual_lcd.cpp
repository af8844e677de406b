#include "runtime/virtual_lcd.h"

#include <algorithm>

VirtualLcd::VirtualLcd(std::uint16_t width, std::uint16_t height)
    : width_(width),
      height_(height),
      pixels_(std::size_t{width} * height, kLcdKeyColor),
      written_top_(0),
      written_bottom_(height) {}

SurfacePixel VirtualLcd::PixelAt(int x, int y) const noexcept {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kLcdKeyColor;
  return pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
}

void VirtualLcd::AttachPresenter(LcdPresenter* presenter) noexcept {
  presenter_.store(presenter, std::memory_order_release);
}

LcdPresenter* VirtualLcd::presenter() const noexcept {
  return presenter_.load(std::memory_order_acquire);
}

void VirtualLcd::Clear() noexcept {
  std::fill(pixels_.begin(), pixels_.end(), kLcdKeyColor);
  written_top_ = 0;
  written_bottom_ = height_;
}

VirtualLcd::WrittenRows VirtualLcd::TakeWrittenRows() noexcept {
  const WrittenRows rows{written_top_, std::max(written_top_, written_bottom_)};
  written_top_ = height_;
  written_bottom_ = 0;
  return rows;
}
