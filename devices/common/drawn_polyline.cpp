/*
 * Joins neighbouring points with single lines.
 */
#include "devices/common/drawn_polyline.h"

#include "gui/shapes.h"

namespace kit {

void DrawPolyline(std::span<const PlotPoint> points, std::uint16_t color) {
  // Starting at 1 means an empty span or a lone point draws nothing.
  for (std::size_t i = 1; i < points.size(); ++i) {
    GuiDrawLine(static_cast<std::uint16_t>(points[i - 1].x), static_cast<std::uint16_t>(points[i - 1].y),
                static_cast<std::uint16_t>(points[i].x), static_cast<std::uint16_t>(points[i].y), color);
  }
}

}  // namespace kit
