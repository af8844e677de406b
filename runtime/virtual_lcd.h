#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "runtime/rgb565.h"
#include "runtime/row_spans.h"

class LcdPresenter;

// One instrument's LCD: a 24-bit surface of the screen's size that lives as
// long as its page. Only the running device task draws into it; whoever shows
// the page receives whole frames through the presenter the task attaches.
class VirtualLcd {
 public:
  VirtualLcd(std::uint16_t width, std::uint16_t height);
  VirtualLcd(const VirtualLcd&) = delete;
  VirtualLcd& operator=(const VirtualLcd&) = delete;

  std::uint16_t width() const noexcept { return width_; }
  std::uint16_t height() const noexcept { return height_; }
  const SurfacePixel* pixels() const noexcept { return pixels_.data(); }
  // Row y (in range) for writing; the row counts as written until
  // TakeWrittenRows().
  SurfacePixel* WritableRow(int y) noexcept {
    written_[static_cast<std::size_t>(y)] = 1;
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }
  SurfacePixel PixelAt(int x, int y) const noexcept;

  // The presenter plays the part of the page window's drawing context: set by
  // the task at each (re)start, released when it ends. Null means headless.
  void AttachPresenter(LcdPresenter* presenter) noexcept;
  LcdPresenter* presenter() const noexcept;

  // Everything back to the key colour, as a new surface is.
  void Clear() noexcept;

  // Adds the rows written since the last call to `rows` and forgets them, so
  // that whoever shows the surface looks at those rows alone. Used by the
  // writing thread alone.
  void TakeWrittenRows(RowSpans& rows);
  void ForgetWrittenRows() noexcept;

 private:
  std::uint16_t width_;
  std::uint16_t height_;
  std::vector<SurfacePixel> pixels_;
  // One mark per row: a store per write is all the drawing pays for it.
  std::vector<unsigned char> written_;
  std::atomic<LcdPresenter*> presenter_{nullptr};
};
