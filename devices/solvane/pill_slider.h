#pragma once

#include <optional>

namespace solvane {

// A dual screen's set-point slider of one channel: a rounded pill carrying
// the set-point on a track, moved only when its position changes.
class PillSlider {
 public:
  // The bare track, and the pill as if never drawn.
  void DrawTrack(int channel, int y);
  // The pill for the channel's set-point now.
  void DrawPill(int channel, int y);

 private:
  std::optional<int> shown_;
};

}  // namespace solvane
