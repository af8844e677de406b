#include "runtime/frame_handoff.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "runtime/task_flags.h"
#include "runtime/task_wake.h"
#include "runtime/virtual_lcd.h"

namespace {
constexpr auto kFramePeriod = std::chrono::microseconds(16000);
constexpr auto kPoll = std::chrono::microseconds(500);
// A last resort for an input that wakes nobody; ticks (every 20 ms), keys,
// stops and a page that lost its frame all wake the task at once.
constexpr auto kIdleWait = std::chrono::seconds(1);
}  // namespace

FrameHandoff::FrameHandoff(std::function<void(const std::vector<RowSpan>&)> frame_ready)
    : frame_ready_(std::move(frame_ready)) {}

void FrameHandoff::Present(VirtualLcd& lcd) {
  offered_.fetch_add(1, std::memory_order_relaxed);
  const VirtualLcd::WrittenRows written = lcd.TakeWrittenRows();
  if (written.top < written.bottom) {
    unsent_top_ = std::min(unsent_top_, written.top);
    unsent_bottom_ = std::max(unsent_bottom_, written.bottom);
  }
  // A frame the page already has costs it a repaint for nothing, unless the
  // page has lost it and asks for it again.
  FindChangedRows(lcd, wanted_.exchange(false, std::memory_order_acq_rel));
  if (changed_.empty()) {
    ForgetUnsentRows();
    // Nothing new, and nothing will be before a tick, a key or a stop.
    TaskWakeWait(wake_seen_, kIdleWait);
    wake_seen_ = TaskWakeCount();
    return;
  }
  // At most one frame per display period, so that a page that takes every
  // frame at once does not let the screen loop spin.
  std::this_thread::sleep_until(next_frame_);
  next_frame_ = std::chrono::steady_clock::now() + kFramePeriod;
  const auto deadline = std::chrono::steady_clock::now() + kFramePeriod;
  while (pending_.load(std::memory_order_acquire)) {
    // A dropped frame's rows stay unsent, to be compared again next time.
    if (std::chrono::steady_clock::now() >= deadline || !TaskRunning()) {
      dropped_.fetch_add(1, std::memory_order_relaxed);
      return;
    }
    std::this_thread::sleep_for(kPoll);
  }
  if (lcd.width() != width_ || lcd.height() != height_) {
    width_ = lcd.width();
    height_ = lcd.height();
    frame_.resize(std::size_t{lcd.width()} * lcd.height());
  }
  // The rows left out are the same in both.
  for (const RowSpan& span : changed_) {
    const std::size_t first = std::size_t{static_cast<std::size_t>(span.top)} * width_;
    const std::size_t end = std::size_t{static_cast<std::size_t>(span.bottom)} * width_;
    std::copy(lcd.pixels() + first, lcd.pixels() + end, frame_.begin() + static_cast<std::ptrdiff_t>(first));
  }
  frame_changed_ = changed_;
  ForgetUnsentRows();
  pending_.store(true, std::memory_order_release);
  if (frame_ready_) frame_ready_(changed_);
  wake_seen_ = TaskWakeCount();
}

void FrameHandoff::ForgetUnsentRows() noexcept {
  unsent_top_ = std::numeric_limits<int>::max();
  unsent_bottom_ = 0;
}

// Only reads the last frame, which the showing thread may be reading too.
// Rows a few apart join one span: a repaint per row would cost more than the
// rows between them.
void FrameHandoff::FindChangedRows(const VirtualLcd& lcd, bool whole) {
  constexpr int kJoinGap = 8;
  changed_.clear();
  const int width = lcd.width();
  const int height = lcd.height();
  if (whole || frame_.empty() || width != width_ || height != height_) {
    changed_.push_back({0, height});
    return;
  }
  // Rows nobody wrote since the page's frame was taken are the same in both.
  for (int y = unsent_top_; y < std::min(unsent_bottom_, height); ++y) {
    const SurfacePixel* now = lcd.pixels() + std::size_t{static_cast<std::size_t>(y)} * width;
    if (std::equal(now, now + width, frame_.begin() + std::ptrdiff_t{y} * width)) continue;
    if (!changed_.empty() && y - changed_.back().bottom < kJoinGap) {
      changed_.back().bottom = y + 1;
    } else {
      changed_.push_back({y, y + 1});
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
  pending_.store(false, std::memory_order_release);
  return true;
}
