/*
 * Draws a round current dial that fills a 240 by 240 square and moves a needle over it. A current
 * becomes a quadrant and an index in degrees from the horizontal, and one quarter-circle table
 * gives the points for all four quadrants by mirroring. DrawRoundMeter paints the dial without a
 * needle; each MoveRoundMeterNeedle then erases the needle it remembers, repairs the numeral or
 * mark beneath and draws the new one. After the screen has been cleared in another way,
 * ForgetRoundMeterNeedle keeps the next move from erasing a needle that is gone.
 */
#include "devices/clipora/round_meter.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "devices/clipora/images.h"
#include "devices/clipora/round_meter_geometry.h"
#include "devices/needle_tables/needle_tables.h"
#include "gui/coord.h"
#include "gui/images.h"
#include "gui/meters.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "runtime/lcd_target.h"

namespace clipora {

namespace {

constexpr int kCx = 120;
constexpr int kCy = 120;
enum Radius { kTickOuter, kTickInner, kTip, kBase, kMarker };

constexpr std::uint16_t kDisc = 0x0861;
constexpr std::uint16_t kNeedleColor = palette::kRed;
constexpr std::uint16_t kNeedleDot = 0xC104;
constexpr std::uint16_t kBezel = 0xBDF7;
constexpr std::uint16_t kMarkColor = palette::kWhite;

// Empty means that no needle is on the screen, which is different from a needle standing at 0 mA.
std::optional<std::uint16_t> needle_value;

struct Point {
  int x;
  int y;
};

Point At(int index, Quadrant q, Radius radius) {
  // The table covers one quarter only; the quadrant decides the signs. Screen rows grow downwards,
  // so the lower quadrants add y.
  const NeedlePoint p = CliporaMeterTable[radius][index];
  const bool left = q == Quadrant::kLeftBelow || q == Quadrant::kLeftAbove;
  const bool below = q == Quadrant::kLeftBelow || q == Quadrant::kRightBelow;
  return {left ? kCx - p.x : kCx + p.x, below ? kCy + p.y : kCy - p.y};
}

// The disc's half-widths from the rim inwards, row by row.
constexpr std::uint8_t kDiscInset[115] = {
    116, 110, 103, 96, 92, 89, 86, 82, 80, 78, 75, 73, 71, 69, 67, 65, 63, 61, 60, 58, 57, 55, 54,
    52,  51,  50,  48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 31, 30,
    29,  28,  27,  27, 26, 25, 24, 24, 23, 23, 23, 22, 21, 21, 20, 20, 19, 19, 18, 18, 17, 17, 17,
    16,  16,  15,  15, 14, 14, 14, 13, 13, 13, 12, 12, 11, 11, 11, 10, 10, 10, 10, 9,  9,  9,  9,
    9,   8,   8,   8,  8,  8,  7,  7,  7,  7,  7,  7,  7,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6};

void DrawDisc() {
  for (int i = 0; i <= 114; ++i) {
    // Each entry is the gap between the screen's edge and the disc, so a line is 240 minus twice
    // the entry wide: 8 pixels at the rim, 228 at the middle. The lower half reads the table
    // backwards, and the halves meet at rows 119 and 120 with the same width.
    const int upper = kDiscInset[i];
    const int lower = kDiscInset[114 - i];
    LcdHLine(U16(upper), U16(5 + i), U16(240 - 2 * upper), kDisc);
    LcdHLine(U16(lower), U16(120 + i), U16(240 - 2 * lower), kDisc);
  }
}

void DrawBezel() {
  // One arc and one side picture serve all four corners: orientation 0 is upper left, 1 lower
  // left, 2 upper right and 3 lower right.
  GuiDrawGrayImage(16, 0, ClipBezelArc, kBezel, palette::kBlack, 0);
  GuiDrawGrayImage(16, 180, ClipBezelArc, kBezel, palette::kBlack, 1);
  GuiDrawGrayImage(120, 0, ClipBezelArc, kBezel, palette::kBlack, 2);
  GuiDrawGrayImage(120, 180, ClipBezelArc, kBezel, palette::kBlack, 3);
  GuiDrawGrayImage(0, 60, ClipBezelSide, kBezel, palette::kBlack, 0);
  GuiDrawGrayImage(0, 120, ClipBezelSide, kBezel, palette::kBlack, 1);
  GuiDrawGrayImage(216, 60, ClipBezelSide, kBezel, palette::kBlack, 2);
  GuiDrawGrayImage(216, 120, ClipBezelSide, kBezel, palette::kBlack, 3);
}

// Every 100 mA a fine tick; the whole and half amps carry marks instead.
void DrawTicks() {
  struct Span {
    Quadrant q;
    int last;
  };
  // The scale runs from 30 degrees below the horizontal on the left, over the top, to 30 degrees
  // below it on the right. The last index is left out because a mark or the top of the dial lies
  // there, which gives 4 + 12 + 12 + 4 = 32 ticks.
  for (const Span s : {Span{Quadrant::kLeftBelow, 30}, Span{Quadrant::kLeftAbove, 90}, Span{Quadrant::kRightAbove, 90},
                       Span{Quadrant::kRightBelow, 30}}) {
    for (int index = 6; index < s.last; index += 6) {
      if (index % 30 == 0) continue;
      const Point outer = At(index, s.q, kTickOuter);
      const Point inner = At(index, s.q, kTickInner);
      GuiDrawLineAA(U16(outer.x), U16(outer.y), U16(inner.x), U16(inner.y), palette::kWhite);
    }
  }
}

struct Mark {
  std::uint16_t x;
  std::uint16_t y;
  const std::uint8_t* image;
  std::uint8_t orient;
};

// The marks of 0 to 4 A and the half amps, just inside the rim, every 30
// degrees clockwise from 0 mA.
constexpr int kMarkCount = 9;

void DrawMark(int mark) {
  static const Mark kMarks[kMarkCount] = {
      {21, 172, ClipMark30, 1}, {6, 118, ClipMarkLevel, 0},   {21, 62, ClipMark30, 0},
      {61, 20, ClipMark60, 0},  {118, 6, ClipMarkLevel, 5},   {171, 20, ClipMark60, 2},
      {211, 62, ClipMark30, 2}, {226, 118, ClipMarkLevel, 2}, {211, 172, ClipMark30, 3},
  };
  // The mark number is its angle divided by 30, so mark 4 stands at the top; RepairMarkUnder
  // relies on this order.
  const Mark& m = kMarks[mark];
  GuiDrawGrayImage(m.x, m.y, m.image, kMarkColor, kDisc, m.orient);
}

// Degrees clockwise from the 0 mA end of the scale.
int ScaleAngle(const RoundMeterPosition& p) {
  // Index 0 is level and 90 straight up, so both upper quadrants give 120 at the top: 30 + 90 on
  // the left and 210 - 90 on the right. The lower ends give 0 and 240.
  switch (p.quadrant) {
    case Quadrant::kLeftBelow: return 30 - p.index;
    case Quadrant::kLeftAbove: return 30 + p.index;
    case Quadrant::kRightAbove: return 210 - p.index;
    case Quadrant::kRightBelow: return 210 + p.index;
  }
  return 0;
}

// The needle's tip reaches into the marks: one it lay on is drawn again.
void RepairMarkUnder(std::uint16_t milliamps) {
  const int angle = ScaleAngle(RoundMeterPositionOf(milliamps));
  // Rounds to the nearest mark, then accepts it only within 2 degrees: angle 88 gives mark 3 at 90
  // and redraws it, while 86 also gives mark 3 but is 4 degrees off and draws nothing.
  const int mark = (angle + 15) / 30;
  if (std::abs(angle - 30 * mark) <= 2 && mark < kMarkCount) DrawMark(mark);
}

void DrawNumeral(int numeral) {
  struct Numeral {
    std::uint16_t x;
    std::uint16_t y;
    const std::uint8_t* image;
  };
  static const Numeral kNumerals[5] = {{32, 163, ClipNumeral0},
                                       {30, 67, ClipNumeral1},
                                       {108, 15, ClipNumeral2},
                                       {190, 67, ClipNumeral3},
                                       {188, 163, ClipNumeral4}};
  const Numeral& n = kNumerals[numeral];
  GuiDrawGrayImage(n.x, n.y, n.image, palette::kWhite, kDisc, 0);
}

// Soft edges are drawn in the colour's saturated form, which for the dark
// disc would be white: the needle is erased by the same walk with solid
// pixels instead.
void DrawNeedle(std::uint16_t milliamps, bool erase) {
  // Erasing works out the same three points again, so it must be given the very current the needle
  // was drawn at.
  const RoundMeterPosition p = RoundMeterPositionOf(milliamps);
  const Point tip = At(p.index, p.quadrant, kTip);
  const Point base = At(p.index, p.quadrant, kBase);
  const Point marker = At(p.index, p.quadrant, kMarker);
  if (erase) {
    GuiDrawLine2(U16(tip.x), U16(tip.y), U16(base.x), U16(base.y), kDisc);
    GuiFillCircle(U16(marker.x), U16(marker.y), 3, kDisc);
  } else {
    GuiDrawLineAA(U16(tip.x), U16(tip.y), U16(base.x), U16(base.y), kNeedleColor);
    GuiFillCircle(U16(marker.x), U16(marker.y), 3, kNeedleDot);
  }
}

}  // namespace

void DrawRoundMeter() {
  // The order matters: the ticks, marks, numerals and hub lie on the disc, and the disc's lines
  // would cover them if it came later.
  DrawBezel();
  DrawDisc();
  DrawTicks();
  for (int mark = 0; mark < kMarkCount; ++mark) DrawMark(mark);
  for (int numeral = 0; numeral < 5; ++numeral) DrawNumeral(numeral);
  GuiDrawGrayImage(108, 108, ClipHub, palette::kLightGrey, kDisc, 0);
  // The disc has painted over any old needle. If it were still remembered, the next move would
  // draw its erasing line across the fresh dial.
  ForgetRoundMeterNeedle();
}

void MoveRoundMeterNeedle(std::uint16_t milliamps) {
  // Capped before it is stored, so that the remembered value is the one drawn.
  const std::uint16_t value = std::min(milliamps, kRoundMeterFullScale);
  if (needle_value) {
    DrawNeedle(*needle_value, true);
    // Repairs follow the erase, which leaves disc colour across whatever the needle touched, and
    // come before the new needle, which has to stay on top. A negative result means there is no
    // numeral to restore.
    if (const int numeral = NumeralUnder(*needle_value); numeral >= 0) DrawNumeral(numeral);
    RepairMarkUnder(*needle_value);
  }
  DrawNeedle(value, false);
  needle_value = value;
}

void ForgetRoundMeterNeedle() { needle_value.reset(); }

}  // namespace clipora
