/*
 * Draws a half-circle current meter and moves its needle without repainting the whole dial.
 * Currents become positions from 0 at the left end to 160 at the right, and one quarter-circle
 * table serves both halves by mirroring. DrawHalfMeter paints the dial for a range and sets the
 * needle to 0; MoveHalfMeterNeedle then blackens the old needle, restores the marks and texts near
 * it and draws the new one. The two share needle_value, which must match the needle on screen.
 */
#include "devices/clipora/half_meter.h"

#include <algorithm>

#include "devices/clipora/choices.h"
#include "devices/clipora/half_meter_geometry.h"
#include "devices/clipora/images.h"
#include "devices/common/text_style.h"
#include "devices/needle_tables/needle_tables.h"
#include "gui/coord.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/meters.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "runtime/device_status.h"
#include "runtime/lcd_target.h"

namespace clipora {

namespace {

constexpr int kCx = 120;
constexpr int kCy = 138;
constexpr int kTopEntry = kCliporaNeedleCount - 1;  // 80, straight up
constexpr int kLastPosition = 2 * kTopEntry;        // positions run 0..160 from the left end
enum Radius { kOuter, kTickInner, kBase };

constexpr std::uint16_t kNeedleColor = palette::kRed;
constexpr std::uint16_t kTickColor = palette::kSilver;
constexpr std::uint16_t kHotTickColor = 0xD800;
constexpr std::uint16_t kHubColor = palette::kLightGrey;

std::uint16_t needle_value = 0;

struct Point {
  int x;
  int y;
};

// A needle-table point at a position along the scale: left half mirrored.
Point At(int position, Radius radius) {
  // Positions above 80 count back from the right end and mirror in x: position 100 reads entry 60
  // and adds its x to the centre instead of subtracting it.
  const bool right = position > kTopEntry;
  const NeedlePoint p = CliporaNeedleTable[radius][right ? kLastPosition - position : position];
  return {right ? kCx + p.x : kCx - p.x, kCy - p.y};
}

int PositionOf(std::uint16_t milliamps, std::uint8_t scale) {
  const HalfMeterPosition p = HalfMeterPositionOf(milliamps, scale);
  // The index on the right half counts from the right end, so it is turned round to give one run
  // of positions: index 40 on the right is position 120.
  return p.right ? kLastPosition - p.index : p.index;
}

struct Segment {
  std::uint16_t x;
  std::uint16_t y;
  const std::uint8_t* image;
  std::uint8_t orient;
};

// Every 20 positions a scale segment; the last three in red.
void DrawSegment(int segment) {
  static const Segment kSegments[9] = {
      {3, 135, ClipSegmentLevel, 0}, {11, 91, ClipSegmentLow, 0},    {36, 54, ClipSegmentMid, 0},
      {73, 30, ClipSegmentHigh, 0},  {117, 21, ClipSegmentLevel, 5}, {154, 30, ClipSegmentHigh, 2},
      {183, 54, ClipSegmentMid, 2},  {208, 91, ClipSegmentLow, 2},   {212, 135, ClipSegmentLevel, 2},
  };
  const Segment& s = kSegments[segment];
  GuiDrawGrayImage(s.x, s.y, s.image, segment < 6 ? palette::kWhite : palette::kRed, palette::kBlack, s.orient);
}

// Every 5 positions between the segments a fine tick; the upper quarter of
// the right half is red.
void DrawTick(int position) {
  const Point outer = At(position, kOuter);
  const Point inner = At(position, kTickInner);
  // True from position 121 up, in step with the segments, which turn red at number 6, position
  // 120.
  const bool hot = position > kTopEntry && kLastPosition - position < kTopEntry / 2;
  GuiDrawLineAA(U16(outer.x), U16(outer.y), U16(inner.x), U16(inner.y), hot ? kHotTickColor : kTickColor);
}

void DrawScaleMark(int position) {
  // Positions that are no multiple of 5 draw nothing, so RepairUnder may pass any position from 0
  // to 160.
  if (position % 20 == 0) {
    DrawSegment(position / 20);
  } else if (position % 5 == 0) {
    DrawTick(position);
  }
}

void DrawLabel(std::uint8_t scale, int label) {
  static constexpr std::uint16_t kPlaces[kScaleLabels][2] = {{27, 133}, {33, 101}, {54, 71},   {79, 51},  {112, 45},
                                                             {144, 51}, {178, 71}, {189, 101}, {198, 133}};
  kit::SetTextStyle(kFont6x12, palette::kWhite, DeviceStatus.clipora.background_color);
  GuiDrawString(kPlaces[label][0], kPlaces[label][1], ScaleLabel(scale, label));
}

void DrawUnitAndBar(std::uint8_t scale) {
  GuiDrawGrayImage(108, 78, scale < 2 ? ClipUnitAmps : ClipUnitMilliamps, palette::kWhite, palette::kBlack, 0);
  LcdFillRect(110, 98, 20, 2, palette::kWhite);
}

void DrawNeedle(int position, std::uint16_t color) {
  const Point tip = At(position, kOuter);
  const Point base = At(position, kBase);
  GuiDrawLineAA3(U16(tip.x), U16(tip.y), U16(base.x), U16(base.y), color);
}

// The scale marks next to the erased needle, and the texts it may have
// crossed, drawn again.
void RepairUnder(std::uint16_t milliamps, std::uint8_t scale) {
  const int position = PositionOf(milliamps, scale);
  // Marks lie five positions apart, so two positions to either side always take in one of them:
  // position 62 covers 60 to 64 and redraws segment 3. The clamps keep the segment and table
  // indexes in range at both ends.
  for (int p = std::max(0, position - 2); p <= std::min(kLastPosition, position + 2); ++p) DrawScaleMark(p);
  DrawLabel(scale, NearestScaleLabel(milliamps, scale));
  if (NearTopOfScale(milliamps, scale)) DrawUnitAndBar(scale);
}

}  // namespace

void DrawHalfMeter(std::uint8_t scale) {
  LcdFillRect(0, 20, 240, 130, palette::kBlack);
  for (int p = 0; p <= kLastPosition; p += 5) DrawScaleMark(p);
  for (int label = 0; label < kScaleLabels; ++label) DrawLabel(scale, label);
  DrawUnitAndBar(scale);
  GuiDrawGrayImage(108, 126, ClipHub, kHubColor, palette::kBlack, 0);
  // The fill above has wiped any earlier needle, so nothing is erased here; the remembered value
  // has to follow the needle drawn next, or the following move would erase in the wrong place.
  needle_value = 0;
  DrawNeedle(PositionOf(0, scale), kNeedleColor);
}

void MoveHalfMeterNeedle(std::uint16_t milliamps, std::uint8_t scale) {
  const std::uint16_t full = FullScale(scale);
  const std::uint16_t old = std::min(needle_value, full);
  // The old needle's place is worked out from the scale passed now, so the erase meets it only if
  // the needle was drawn with that scale. The repair comes before the new needle, which has to lie
  // on top of marks and labels.
  DrawNeedle(PositionOf(old, scale), palette::kBlack);
  RepairUnder(old, scale);
  needle_value = std::min(milliamps, full);
  DrawNeedle(PositionOf(needle_value, scale), kNeedleColor);
}

std::uint16_t HalfMeterNeedleValue() { return needle_value; }

void ForgetHalfMeterNeedle() { needle_value = 0; }

}  // namespace clipora
