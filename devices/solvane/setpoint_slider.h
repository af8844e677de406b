#pragma once

namespace solvane {

// Where a screen puts its set-point slider.
struct SliderPlace {
  int track_y;
  int arrow_y;
  int knob_y;
  int left_label_x;
  int right_label_x;
  int label_y;
  bool sleep_marker;  // the sleep temperature marked on the track
};

// The slider of channel 1 on the Standard and Simple screens: a track with
// the limits at its ends and a knob carrying the set-point, moved only when
// its position changes.
class SetPointSlider {
 public:
  // The track and labels, and the knob as if never drawn.
  void DrawTrack(const SliderPlace& place);
  // The knob for the set-point now; the old one is cleared if it moved.
  void DrawKnob(const SliderPlace& place);

 private:
  int shown_position_ = -1;
  bool shown_ = false;
};

}  // namespace solvane
