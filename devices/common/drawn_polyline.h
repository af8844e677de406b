#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kit {

struct PlotPoint {
  std::int16_t x;
  std::int16_t y;
};

// Straight lines from each point to the next.
void DrawPolyline(std::span<const PlotPoint> points, std::uint16_t color);

// A curve on screen that remembers the points it was drawn through, so the
// next drawing erases exactly those pixels, whatever the data did meanwhile.
template <std::size_t Capacity>
class DrawnPolyline {
 public:
  // Draws through the first Capacity points and remembers them.
  void Draw(std::span<const PlotPoint> points, std::uint16_t color) {
    count_ = points.size() < Capacity ? points.size() : Capacity;
    for (std::size_t i = 0; i < count_; ++i) points_[i] = points[i];
    DrawPolyline(Shown(), color);
  }
  // Draws the remembered curve in the background colour and forgets it;
  // false when there was none.
  bool Erase(std::uint16_t background) {
    if (count_ == 0) return false;
    DrawPolyline(Shown(), background);
    count_ = 0;
    return true;
  }
  // For a screen that was cleared: nothing of the curve is left to erase.
  void Forget() noexcept { count_ = 0; }

 private:
  std::span<const PlotPoint> Shown() const { return {points_.data(), count_}; }

  std::array<PlotPoint, Capacity> points_{};
  std::size_t count_ = 0;
};

}  // namespace kit
