#pragma once

#include <optional>

namespace solvane {

// The Simple screen's heater drive: a red bar up to a knob, grey beyond it,
// and the value as text. Drawn again only when the value changes.
class PwmBar {
 public:
  // "PWM" and the bar at 0 %.
  void DrawFrame();
  void Draw(int percent);

 private:
  std::optional<int> shown_;
};

}  // namespace solvane
