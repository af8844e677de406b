#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "runtime/lcd_presenter.h"
#include "runtime/rgb565.h"

// Hands whole frames from a device task to the thread that shows them. The
// task waits for the previous frame to be taken, but never longer than one
// display frame: a page that is slow or hidden drops frames instead of
// stalling the task, and a shown page paces the screen loop at its own rate,
// never faster than one frame per display period. A present with nothing
// new waits for the task's next tick, key or stop (TaskWakeWait). A frame that shows
// nothing new is not handed over again, and each frame tells which rows
// changed, so that the page repaints only those; only rows the task wrote
// are compared, so an idle screen costs no pass over its pixels.
class FrameHandoff final : public LcdPresenter {
 public:
  // Rows [top, bottom) of a frame.
  struct RowSpan {
    int top;
    int bottom;
    bool operator==(const RowSpan&) const = default;
  };

  // A frame waiting for the page, with the rows that differ from the frame
  // handed over before it.
  struct Frame {
    const SurfacePixel* pixels;
    int width;
    int height;
    const std::vector<RowSpan>& changed;
  };

  // `frame_ready` is called on the task thread after a new frame is waiting,
  // with the rows that differ from the frame handed over before it (all of
  // them for a first frame, or when the page asked again); the page
  // typically posts a repaint of those rows to its own thread from it.
  explicit FrameHandoff(std::function<void(const std::vector<RowSpan>& changed)> frame_ready);

  void Present(VirtualLcd& lcd) override;

  // On the showing thread: if a frame waits, passes it to `use` and releases
  // it. Returns whether there was one.
  bool Take(const std::function<void(const Frame& frame)>& use);
  // On the showing thread, when it has no frame to show (a page shown again):
  // the next present is handed over even if it shows nothing new, as a
  // whole new frame, and an idle task is woken for it.
  void AskForWholeFrame();

  std::uint64_t frames_offered() const noexcept { return offered_.load(std::memory_order_relaxed); }
  std::uint64_t frames_dropped() const noexcept { return dropped_.load(std::memory_order_relaxed); }

 private:
  void FindChangedRows(const VirtualLcd& lcd, bool whole);
  void ForgetUnsentRows() noexcept;

  std::function<void(const std::vector<RowSpan>&)> frame_ready_;
  std::vector<RowSpan> changed_;  // task thread only
  // Rows written since the frame the page holds was handed over, which are
  // all that can differ from it (task thread only).
  int unsent_top_ = std::numeric_limits<int>::max();  // none yet
  int unsent_bottom_ = 0;
  std::vector<SurfacePixel> frame_;
  std::vector<RowSpan> frame_changed_;  // the waiting frame's rows
  int width_ = 0;
  int height_ = 0;
  std::chrono::steady_clock::time_point next_frame_{};  // task thread only
  std::uint32_t wake_seen_ = 0;  // task thread only: the wake count as the turn began
  std::atomic<bool> pending_{false};
  std::atomic<bool> wanted_{false};
  std::atomic<std::uint64_t> offered_{0};
  std::atomic<std::uint64_t> dropped_{0};
};
