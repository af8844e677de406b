/*
 * Draws anti-aliased ticks around a quarter ring and writes them as hex coverage text. Each pixel
 * of a sprite's box is sampled on a 16 by 16 grid, and the share of samples close enough to the
 * tick becomes its coverage. Sampling uses the coordinates of the whole ring square, so the box
 * offset is added to every pixel.
 */
#include "tools/asset_gen/capture/marker_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

// Each sprite's box in the ring's 150-pixel square: sprite 0 at the top of
// the ring, sprite 12 at its left, 7.5 degrees apart.
struct Box {
  int dx, dy, w, h;
};
// Ink outside a box is lost, so each must enclose its tick. Sprite 0 inks x 73.5 to 76.5 and y 0
// to 13, within columns 73 to 76 and rows 0 to 12.
constexpr Box kBoxes[13] = {{73, 0, 4, 13},   {63, 1, 5, 13},   {54, 3, 6, 12},  {45, 6, 7, 12},  {37, 10, 8, 12},
                            {28, 15, 10, 12}, {21, 22, 11, 10}, {15, 29, 11, 9}, {10, 37, 11, 8}, {5, 46, 12, 7},
                            {2, 55, 13, 6},   {0, 64, 13, 5},   {0, 74, 13, 4}};

// The ring's centre in the square (the quarters are mirrored about it), and
// the tick: a rounded bar along the radius.
constexpr double kCentreX = 75.0;
constexpr double kCentreY = 76.0;
constexpr double kInner = 64.5;
constexpr double kOuter = 74.5;
constexpr double kHalfWidth = 1.5;

double DistanceToTick(double px, double py, double angle) {
  const double ux = std::cos(angle);
  // Negative because y grows downwards while angles turn anticlockwise.
  const double uy = -std::sin(angle);
  // Clamping to the segment's ends is what rounds the tick: beyond them the distance is measured
  // to the end point.
  const double along = std::clamp((px - kCentreX) * ux + (py - kCentreY) * uy, kInner, kOuter);
  const double qx = kCentreX + along * ux;
  const double qy = kCentreY + along * uy;
  return std::hypot(px - qx, py - qy);
}

}  // namespace

bool DrawRingMarkers(const std::string& path) {
  constexpr int kSub = 16;
  const double pi = std::acos(-1.0);
  std::string text =
      "# The 13 ring markers of GuiDrawNeedle (coverage 0..255 in hex): rounded ticks pointing at\n"
      "# the ring's centre along the upper left quarter, sprite 0 at the top and 12 at the left.\n"
      "# Drawn by `korvantis-art markers`; the boxes (dx dy width height) are fixed by the needle.\n\n"
      "table kRingMarkerSprites\n";
  for (int k = 0; k < 13; ++k) {
    const Box& b = kBoxes[k];
    // Runs from 90 degrees at k = 0, straight up, to 180 at k = 12, straight left.
    const double angle = (90.0 + 7.5 * k) * pi / 180.0;
    char line[64];
    std::snprintf(line, sizeof line, "\nsprite %d %d %d %d\n", b.dx, b.dy, b.w, b.h);
    text += line;
    for (int y = 0; y < b.h; ++y) {
      for (int x = 0; x < b.w; ++x) {
        int inside = 0;
        for (int sy = 0; sy < kSub; ++sy)
          for (int sx = 0; sx < kSub; ++sx) {
            const double px = b.dx + x + (sx + 0.5) / kSub;
            const double py = b.dy + y + (sy + 0.5) / kSub;
            inside += DistanceToTick(px, py, angle) <= kHalfWidth;
          }
        std::snprintf(line, sizeof line, "%s%02x", x > 0 ? " " : "", inside * 255 / (kSub * kSub));
        text += line;
      }
      text += "\n";
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}
