#include "runtime/frame_handoff.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "runtime/task_flags.h"
#include "runtime/virtual_lcd.h"

namespace {
constexpr auto kFramePeriod = std::chrono::microseconds(16000);
constexpr auto kPoll = std::chrono::microseconds(500);
}  // namespace

FrameHandoff::FrameHandoff(std::function<void()> frame_ready) : frame_ready_(std::move(frame_ready)) {}

void FrameHandoff::Present(const VirtualLcd& lcd) {
  offered_.fetch_add(1, std::memory_order_relaxed);
  // At most one frame per display period, so that a page that takes every
  // frame at once does not let the screen loop spin.
  std::this_thread::sleep_until(next_frame_);
  next_frame_ = std::chrono::steady_clock::now() + kFramePeriod;
  // A frame the page already has costs it a repaint for nothing, unless the
  // page has lost it (a repaint that found no frame asks for the next one).
  if (!wanted_.exchange(false, std::memory_order_acq_rel) && SameAsLastFrame(lcd)) return;
  const auto deadline = std::chrono::steady_clock::now() + kFramePeriod;
  while (pending_.load(std::memory_order_acquire)) {
    if (std::chrono::steady_clock::now() >= deadline || !TaskRunning()) {
      dropped_.fetch_add(1, std::memory_order_relaxed);
      return;
    }
    std::this_thread::sleep_for(kPoll);
  }
  width_ = lcd.width();
  height_ = lcd.height();
  frame_.assign(lcd.pixels(), lcd.pixels() + std::size_t{lcd.width()} * lcd.height());
  pending_.store(true, std::memory_order_release);
  if (frame_ready_) frame_ready_();
}

// Only reads the frame, which the showing thread may be reading too.
bool FrameHandoff::SameAsLastFrame(const VirtualLcd& lcd) const {
  return width_ == lcd.width() && height_ == lcd.height() && !frame_.empty() &&
         std::equal(frame_.begin(), frame_.end(), lcd.pixels());
}

bool FrameHandoff::Take(const std::function<void(const SurfacePixel*, int, int)>& use) {
  if (!pending_.load(std::memory_order_acquire)) {
    wanted_.store(true, std::memory_order_release);
    return false;
  }
  use(frame_.data(), width_, height_);
  pending_.store(false, std::memory_order_release);
  return true;
}
