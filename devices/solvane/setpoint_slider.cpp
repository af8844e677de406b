/*
 * Draws a horizontal set-point slider whose knob carries the temperature as text. DrawTrack has to
 * come first: it paints the track and clears shown_, which makes the next DrawKnob write the limit
 * labels and skip erasing an old knob. After that DrawKnob can be called repeatedly, and it
 * touches the labels only when the knob's position changes.
 */
#include "devices/solvane/setpoint_slider.h"

#include <cstdio>
#include <cstring>

#include "devices/solvane/draw.h"
#include "devices/solvane/images.h"
#include "devices/solvane/setpoint_rules.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "runtime/device_status.h"
#include "runtime/lcd_target.h"

namespace solvane {

namespace {

constexpr std::uint16_t kTrackInk = 0x630C;
constexpr int kTrackX = 42;
constexpr int kTrackLength = 240;
// The knob travels 6 pixels less than the track is long. Its left edge is at position + 17, so its
// centre runs from 45 to 279 and stays 3 pixels inside the track's ends at 42 and 282.
constexpr int kKnobTravel = 234;
constexpr int kKnobWidth = 56;
constexpr int kKnobClearHeight = 32;
constexpr int kLeftLabelCovered = 33;    // positions below cover the left label
constexpr int kRightLabelCovered = 196;  // positions above cover the right one
constexpr int kLabelWidth = 4 * 8;       // "%3d^" in the 8 x 16 font
constexpr int kLabelHeight = 16;

constexpr TextLook kLabelLook{kFont8x16, 5, palette::kLightGrey, palette::kBlack};
constexpr TextLook kKnobLook{kFont10x20, 12, palette::kWhite, 0x4228};

// A label the knob covers is erased whole: the knob hides only part of it.
void DrawLimitLabel(int x, int y, bool covered, int temperature) {
  if (covered) {
    LcdFillRect(U16(x), U16(y), kLabelWidth, kLabelHeight, kLabelLook.back);
    return;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%3d^", temperature);
  DrawText(x, y, kLabelLook, text);
}

// With limits of 100 and 500, a set-point of 150 gives position 29 and hides the left label, while
// 160 gives 35 and shows it.
void DrawLimitLabels(const SliderPlace& place, int position) {
  const SolvaneSettings& s = DeviceStatus.solvane;
  DrawLimitLabel(place.left_label_x, place.label_y, position < kLeftLabelCovered, s.min_temp);
  DrawLimitLabel(place.right_label_x, place.label_y, position > kRightLabelCovered, s.max_temp);
}

}  // namespace

void SetPointSlider::DrawTrack(const SliderPlace& place) {
  GuiDrawGrayImage(U16(kTrackX - 18), U16(place.arrow_y), SolvaneArrowIcon, kTrackInk, palette::kBlack, 2);
  GuiDrawGrayImage(U16(kTrackX + kTrackLength + 2), U16(place.arrow_y), SolvaneArrowIcon, kTrackInk, palette::kBlack,
                   0);
  GuiDrawPanel(kTrackX, U16(place.track_y), kTrackLength, 10, 0x3166);
  if (place.sleep_marker) {
    const SolvaneSettings& s = DeviceStatus.solvane;
    const int x = ScaledPosition(s.sleep_temp, s.min_temp, s.max_temp, kTrackLength) + kTrackX;
    LcdFillRect(U16(x), U16(place.track_y), 3, 10, palette::kGreen);
  }
  shown_ = false;
}

void SetPointSlider::DrawKnob(const SliderPlace& place) {
  const SolvaneSettings& s = DeviceStatus.solvane;
  const int set_point = s.iron_set;
  const int position = ScaledPosition(set_point, s.min_temp, s.max_temp, kKnobTravel);
  if (!shown_ || position != shown_position_) {
    // The old knob is cleared before the labels are written, so that clearing cannot wipe a label
    // that has just come free.
    if (shown_)
      LcdFillRect(U16(shown_position_ + 17), U16(place.knob_y), kKnobWidth, kKnobClearHeight, palette::kBlack);
    DrawLimitLabels(place, position);
    shown_position_ = position;
    shown_ = true;
  }
  const int x = position + 17;
  // The knob is redrawn even when it has not moved, since its text may have changed: between 100
  // and 500, both 300 and 301 stand at position 117.
  GuiDrawGrayImage(U16(x), U16(place.knob_y), SolvaneSliderKnob, kTrackInk, palette::kBlack, 0);
  char text[16];
  std::snprintf(text, sizeof text, "%dC", set_point);
  // A text of three characters, such as 90C, moves right by half a 10-pixel glyph to stay centred.
  const int shift = std::strlen(text) < 4 ? 5 : 0;
  DrawText(x + 8 + shift, place.knob_y + 3, kKnobLook, text);
}

}  // namespace solvane
