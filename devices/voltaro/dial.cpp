/*
 * Draws the current dial and moves its needle without repainting the face. needle_value holds the
 * value drawn last, in dial units, and is what UpdateDialNeedle compares with and erases from, so
 * it has to match what is on the screen. Paint the ticks and scale first, then call
 * ResetDialNeedle to show the needle at zero; ForgetDialNeedle only sets the stored value back.
 */
#include "devices/voltaro/dial.h"

#include <cmath>

#include "devices/voltaro/dial_geometry.h"
#include "devices/voltaro/draw.h"
#include "gui/coord.h"
#include "gui/meters.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "runtime/lcd_target.h"

namespace voltaro {

namespace {

float needle_value = 0.0f;

constexpr std::uint16_t kNeedleColor = palette::kRed;
constexpr std::uint16_t kTipColor = palette::kOrangeRed;

void DrawTick(int position) {
  // Positions past the top at 120 count back from the right end. As 240 is a multiple of 20, major
  // ticks fall symmetrically: 140 becomes 100 and is major like it.
  const int index = position <= 120 ? position : kDialLastPosition - position;
  const bool major = index % 20 == 0;
  const ScreenPoint outer = DialPointAt(position, major ? kDialR240 : kDialR236);
  const ScreenPoint inner = DialPointAt(position, kDialR226);
  const ScreenPoint toward = DialPointAt(position, kDialR160);
  GuiDrawLineAAToward(U16(outer.x), U16(outer.y), U16(inner.x), U16(inner.y), U16(toward.x), U16(toward.y),
                      major ? 0xFFDF : palette::kLightGrey);
}

void DrawNeedle(int position, std::uint16_t line, std::uint16_t tip) {
  const ScreenPoint outer = DialPointAt(position, kDialR240);
  const ScreenPoint inner = DialPointAt(position, kDialR160);
  GuiDrawLineAA(U16(outer.x), U16(outer.y), U16(inner.x), U16(inner.y), line);
  const ScreenPoint dot = DialPointAt(position, kDialTipDot);
  GuiFillCircle(U16(dot.x), U16(dot.y), 5, tip);
}

void EraseNeedle(int position) {
  DrawNeedle(position, palette::kBlack, palette::kBlack);
  // Blackening the needle also wipes the tick beneath it. Ticks stand on every fourth position, so
  // position 8 gets its tick back and 9 has none to restore.
  if (position % 4 == 0) DrawTick(position);
}

struct Label {
  const char* text;
  std::uint16_t x;
  std::uint16_t y;
};

}  // namespace

void DrawDialTicks() {
  for (int i = 0; i <= 120; i += 4) {
    DrawTick(i);
    DrawTick(kDialLastPosition - i);
  }
}

void DrawDialScale(std::uint8_t range) {
  static constexpr std::uint16_t kBoxes[9][2] = {{84, 64},  {149, 35},  {165, 35}, {228, 25}, {310, 35},
                                                 {378, 64}, {429, 118}, {118, 46}, {342, 46}};
  // The ranges place their labels differently, so the places of all of them are cleared, whichever
  // was shown before. The 0 at the left needs no box because it is the same in the three ranges.
  for (const auto& box : kBoxes) LcdFillRect(box[0], box[1], 24, 16, palette::kBlack);
  static constexpr Label kLabels[3][7] = {
      // clang-format off
      {{"0", 45, 118}, {"1", 100, 64}, {"2", 165, 35}, {"3", 236, 25}, {"4", 310, 35}, {"5", 378, 64},
       {"6", 429, 118}},
      {{"0", 45, 118}, {"0.5", 84, 64}, {"1", 165, 35}, {"1.5", 228, 25}, {"2", 310, 35}, {"2.5", 378, 64},
       {"3", 429, 118}},
      {{"0", 45, 118}, {"0.3", 118, 46}, {"", 149, 35}, {"0.6", 228, 25}, {"0.9", 342, 46}, {"", 378, 64},
       {"1.2", 427, 118}},
      // clang-format on
  };
  SetTextStyle(kFont8x16, palette::kWhite, palette::kBlack);
  for (const Label& label : kLabels[range < 3 ? range : 0]) GuiDrawString(label.x, label.y, label.text);
  // The two arcs, at radii 158 and 242, enclose the needle line, which runs from 160 to 240.
  GuiDrawArcAA(240, 280, 158, 40, 140, palette::kWhite, 1);
  GuiDrawArcAA(240, 280, 242, 40, 140, palette::kGrey, 2);
}

void ResetDialNeedle() {
  needle_value = 0.0f;
  DrawNeedle(0, kNeedleColor, kTipColor);
}

void ForgetDialNeedle() { needle_value = 0.0f; }

void UpdateDialNeedle(std::uint16_t milliamps, std::uint8_t range) {
  const float value = DialNeedleValue(milliamps, range);
  // On range 0 the dead band is 25 mA: with the needle drawn at 2500 mA, 2520 leaves it alone and
  // 2530 moves it from position 100 to 101.
  if (std::fabs(value - needle_value) <= DialDeadBand(range)) return;
  // The old needle goes first, since neighbouring needles overlap. Its place comes from dial
  // units, so it is still found after a change of range.
  EraseNeedle(DialNeedlePosition(needle_value));
  DrawNeedle(DialNeedlePosition(value), kNeedleColor, kTipColor);
  needle_value = value;
}

float DialNeedleDrawnValue() { return needle_value; }

}  // namespace voltaro
