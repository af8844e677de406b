#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "runtime/lcd_presenter.h"
#include "runtime/rgb565.h"
#include "runtime/row_spans.h"

// Hands frames from a device task to the thread that shows them, and nothing
// else: it never waits. A frame names the rows, and the columns in them,
// that differ from the one handed over before it, and only rows the task
// wrote are compared, so an idle screen costs no pass over its pixels. While
// the page still holds the previous frame, the rows stay here, and the
// page's take wakes the task to present them; a frame that shows nothing
// new is not handed over at all. When to turn and when to sleep is the
// screen loop's business.
class FrameHandoff final : public LcdPresenter {
 public:
  // A frame waiting for the page, with the rows that differ from the frame
  // handed over before it.
  struct Frame {
    const SurfacePixel* pixels;
    int width;
    int height;
    const RowSpans& changed;
  };

  // `frame_ready` is called on the task thread after a new frame is waiting,
  // with the rows that differ from the frame handed over before it (all of
  // them for a first frame, or when the page asked again); the page
  // typically posts a repaint of those rows to its own thread from it.
  explicit FrameHandoff(std::function<void(const RowSpans& changed)> frame_ready);

  void Present(VirtualLcd& lcd) override;

  // On the showing thread: if a frame waits, passes it to `use` and releases
  // it. Returns whether there was one.
  bool Take(const std::function<void(const Frame& frame)>& use);
  // On the showing thread, when it has no frame to show (a page shown again):
  // the next present is handed over even if it shows nothing new, as a
  // whole new frame, and an idle task is woken for it.
  void AskForWholeFrame();

 private:
  void FindChangedRows(const VirtualLcd& lcd, bool whole);

  std::function<void(const RowSpans&)> frame_ready_;
  // Rows written since the frame the page holds was handed over, which are
  // all that can differ from it (task thread only).
  RowSpans unsent_;
  RowSpans changed_;  // task thread only
  std::vector<SurfacePixel> frame_;
  RowSpans frame_changed_;  // the waiting frame's rows
  int width_ = 0;
  int height_ = 0;
  std::atomic<bool> pending_{false};
  std::atomic<bool> wanted_{false};
  // The task has rows the page has not got, and waits for the page to take
  // the frame before it.
  std::atomic<bool> held_back_{false};
};
