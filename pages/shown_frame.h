#pragma once

#include <QImage>
#include <vector>

#include "runtime/frame_handoff.h"

// The LCD frame a page shows, with the key colour made transparent. Frames
// come in as the rows and columns that changed since the one before, so only
// those are converted.
class ShownFrame {
 public:
  // Takes the rows of `frame` that changed; all of them when nothing is
  // shown yet or the size is new.
  void Update(const FrameHandoff::Frame& frame);
  // Back to showing nothing: the next frame is converted whole.
  void Reset();

  bool isNull() const { return image_.isNull(); }
  // Shown and without a clear pixel: covers everything under it.
  bool opaque() const { return image_.format() == QImage::Format_RGB32; }
  const QImage& image() const { return image_; }

 private:
  void Convert(const FrameHandoff::Frame& frame, const RowSpan& span);

  QImage image_;
  std::vector<int> clear_in_row_;
  long clear_pixels_ = 0;
};
