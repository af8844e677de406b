/*
 * Draws a channel's set-point as a numbered pill that slides along a track. DrawTrack comes first
 * and forgets the old pill; DrawPill then scales the set-point between the current limits and
 * remembers the offset it used. That single offset means one object can serve only one channel.
 */
#include "devices/solvane/pill_slider.h"

#include <cstdio>

#include "devices/solvane/channel.h"
#include "devices/solvane/draw.h"
#include "devices/solvane/setpoint_rules.h"
#include "gui/fonts.h"
#include "gui/palette.h"
#include "runtime/lcd_target.h"

namespace solvane {

namespace {

constexpr std::uint16_t kTrack = 0x3A4B;
constexpr std::uint16_t kPill = 0x051D;
constexpr int kPillTrackLength = 136;
constexpr int kPillWidth = 36;
// Track length less pill width, 136 - 36, so at offset 100 the pill ends flush with the track.
constexpr int kPillTravel = 100;
constexpr int kRows = 17;
constexpr int kPillInset[kRows] = {6, 4, 3, 2, 1, 1, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 6};

int TrackX(int channel) { return 20 + 160 * channel; }

void PaintPill(int x, int y, std::uint16_t color) {
  for (int j = 0; j < kRows; ++j)
    LcdHLine(U16(x + kPillInset[j]), U16(y + j), U16(kPillWidth - 2 * kPillInset[j]), color);
}

}  // namespace

void PillSlider::DrawTrack(int channel, int y) {
  LcdFillRect(U16(TrackX(channel)), U16(y), kPillTrackLength, kRows, kTrack);
  shown_.reset();
}

void PillSlider::DrawPill(int channel, int y) {
  const SetLimits limits = CurrentLimits();
  const int set_point = ChannelOf(channel).set_point;
  int q = ScaledPosition(set_point, limits.min, limits.max, kPillTravel);
  q = q < 0 ? 0 : (q > kPillTravel ? kPillTravel : q);
  // The old pill is painted out only after a move; at the same offset the new one covers it
  // exactly.
  if (shown_ && *shown_ != q) PaintPill(TrackX(channel) + *shown_, y, kTrack);
  const int x = TrackX(channel) + q;
  PaintPill(x, y, kPill);
  char text[16];
  std::snprintf(text, sizeof text, "%3d", set_point);
  DrawText(x + 6, y, {kFont8x16, 5, palette::kRed, kPill}, text);
  shown_ = q;
}

}  // namespace solvane
