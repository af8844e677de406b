#include "runtime/frame_handoff.h"

#include <algorithm>

#include "runtime/task_wake.h"
#include "runtime/virtual_lcd.h"

FrameHandoff::FrameHandoff(std::function<void(const RowSpans&)> frame_ready) : frame_ready_(std::move(frame_ready)) {}

void FrameHandoff::Present(VirtualLcd& lcd) {
  lcd.TakeWrittenRows(unsent_);
  // Raised before the slot is looked at, and the page frees the slot before
  // it looks at this: one of the two always sees the other, so rows held
  // back are never left waiting for a tick.
  held_back_.store(!unsent_.empty() || wanted_.load(std::memory_order_seq_cst), std::memory_order_seq_cst);
  if (pending_.load(std::memory_order_seq_cst)) return;  // the page wakes us when it frees the slot
  held_back_.store(false, std::memory_order_relaxed);
  // A frame the page already has costs it a repaint for nothing, unless the
  // page has lost it and asks for it again.
  FindChangedRows(lcd, wanted_.exchange(false, std::memory_order_acq_rel));
  unsent_.Clear();
  if (changed_.empty()) return;
  if (lcd.width() != width_ || lcd.height() != height_) {
    width_ = lcd.width();
    height_ = lcd.height();
    frame_.resize(std::size_t{lcd.width()} * lcd.height());
  }
  // The pixels left out are the same in both.
  for (const RowSpan& span : changed_) {
    const int right = span.RightIn(width_);
    for (int y = span.top; y < span.bottom; ++y) {
      const std::size_t first = std::size_t{static_cast<std::size_t>(y)} * width_ + static_cast<std::size_t>(span.left);
      const std::size_t end = first + static_cast<std::size_t>(right - span.left);
      std::copy(lcd.pixels() + first, lcd.pixels() + end, frame_.begin() + static_cast<std::ptrdiff_t>(first));
    }
  }
  frame_changed_ = changed_;
  pending_.store(true, std::memory_order_release);
  if (frame_ready_) frame_ready_(changed_);
}

namespace {

// Compared a block at a time where the rows agree: the compiler makes each
// block a few vector operations, where a pixel at a time would pass the
// unchanged part of a row one by one.
constexpr int kCompareBlock = 16;

bool BlockDiffers(const SurfacePixel* a, const SurfacePixel* b) {
  SurfacePixel differs = 0;
  for (int k = 0; k < kCompareBlock; ++k) differs |= a[k] ^ b[k];
  return differs != 0;
}

// The first column where rows `a` and `b` (of `width`) differ; they do.
int FirstDifference(const SurfacePixel* a, const SurfacePixel* b, int width) {
  int x = 0;
  while (x + kCompareBlock <= width && !BlockDiffers(a + x, b + x)) x += kCompareBlock;
  while (a[x] == b[x]) ++x;
  return x;
}

// One past the last column where the rows differ, which lies at or after `first`.
int EndOfDifferences(const SurfacePixel* a, const SurfacePixel* b, int first, int width) {
  int end = width;
  while (end - kCompareBlock > first && !BlockDiffers(a + end - kCompareBlock, b + end - kCompareBlock)) {
    end -= kCompareBlock;
  }
  while (a[end - 1] == b[end - 1]) --end;
  return end;
}

}  // namespace

// Only reads the last frame, which the showing thread may be reading too.
void FrameHandoff::FindChangedRows(const VirtualLcd& lcd, bool whole) {
  changed_.Clear();
  const int width = lcd.width();
  const int height = lcd.height();
  if (whole || frame_.empty() || width != width_ || height != height_) {
    changed_.Add(0, height);
    return;
  }
  // Rows nobody wrote since the page's frame was taken are the same in both.
  for (const RowSpan& span : unsent_) {
    for (int y = span.top; y < std::min(span.bottom, height); ++y) {
      const SurfacePixel* now = lcd.pixels() + std::size_t{static_cast<std::size_t>(y)} * width;
      const SurfacePixel* shown = frame_.data() + std::size_t{static_cast<std::size_t>(y)} * width;
      // Most rows written are drawn the same again, which one memcmp settles.
      if (std::equal(now, now + width, shown)) continue;
      const int left = FirstDifference(now, shown, width);
      changed_.Add(y, y + 1, left, EndOfDifferences(now, shown, left, width));
    }
  }
}

void FrameHandoff::AskForWholeFrame() {
  wanted_.store(true, std::memory_order_release);
  TaskWakeNotify();  // an idle task would not look before its next tick
}

bool FrameHandoff::Take(const std::function<void(const Frame&)>& use) {
  if (!pending_.load(std::memory_order_acquire)) return false;
  use(Frame{frame_.data(), width_, height_, frame_changed_});
  pending_.store(false, std::memory_order_seq_cst);
  // A task that drew meanwhile presents again at once, rather than at its
  // next tick.
  if (held_back_.exchange(false, std::memory_order_seq_cst)) TaskWakeNotify();
  return true;
}
