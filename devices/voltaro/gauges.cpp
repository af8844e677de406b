/*
 * Draws the car-mode screen's current and voltage gauges and moves each needle by painting over
 * its old line. The scale functions put down ticks and labels once; the update functions then
 * clamp a reading, erase the needle at the remembered value, restore the label it crossed and draw
 * the new needle. The two remembered values are state shared by the whole file, so
 * ForgetGaugeNeedles has to run after a gauge is drawn afresh and before its next update.
 */
#include "devices/voltaro/gauges.h"

#include <algorithm>

#include "devices/voltaro/draw.h"
#include "devices/voltaro/gauge_geometry.h"
#include "devices/voltaro/images.h"
#include "gui/coord.h"
#include "gui/images.h"
#include "gui/meters.h"
#include "gui/palette.h"
#include "gui/text.h"

namespace voltaro {

namespace {

std::uint16_t current_drawn = kGaugeNone;
std::uint16_t voltage_drawn = kGaugeNone;

constexpr std::uint16_t kTick = palette::kLightGrey;

void Line(ScreenPoint a, ScreenPoint b, std::uint16_t color) {
  GuiDrawLineAA(U16(a.x), U16(a.y), U16(b.x), U16(b.y), color);
}

void CurrentTick(GaugeSpot spot) {
  // Ticks are drawn at every third index, so they alternate: 0, 6 and 12 are long, 3 and 9 are
  // short.
  const bool long_tick = spot.index % 6 == 0;
  Line(CurrentGaugePoint(spot, kCurrentR120), CurrentGaugePoint(spot, long_tick ? kCurrentR112 : kCurrentR116), kTick);
}

void VoltageTick(GaugeSpot spot) {
  const bool long_tick = spot.index % 10 == 0;
  Line(VoltageGaugePoint(spot, kVoltageR86), VoltageGaugePoint(spot, long_tick ? kVoltageR80 : kVoltageR82), kTick);
}

struct DigitPicture {
  const std::uint8_t* image;
  std::uint16_t x;
  std::uint16_t y;
};

const DigitPicture& CurrentLabel(int amps) {
  static const DigitPicture kLabels[7] = {
      {SupplyGaugeDigit0, 250, 212}, {SupplyGaugeDigit1, 184, 192}, {SupplyGaugeDigit2, 165, 123},
      {SupplyGaugeDigit3, 185, 58},  {SupplyGaugeDigit4, 251, 36},  {SupplyGaugeDigit5, 315, 58},
      {SupplyGaugeDigit6, 330, 123},
  };
  // The table is indexed without a check, so amps must be 0 to 6.
  return kLabels[amps];
}

void DrawCurrentLabel(int amps) {
  const DigitPicture& label = CurrentLabel(amps);
  GuiDrawGrayImage(label.x, label.y, label.image, palette::kWhite, palette::kBlack, 0);
}

void DrawVoltageLabel(int index) {
  static const char* const kTexts[7] = {"0", "5", "10", "15", "20", "25", "30"};
  static constexpr int kOffsets[7][2] = {{8, -16}, {8, -8}, {2, 0}, {-8, 0}, {-16, 0}, {-20, -8}, {-16, -16}};
  // The label starts from the scale point of its own voltage and is then shifted by its offset.
  // Index 3 gives 15000 mV, and its -8 centres the 16-pixel-wide "15" on that point.
  const ScreenPoint at = VoltageGaugePoint(VoltageGaugeSpot(static_cast<std::uint16_t>(index * 5000)), kVoltageR80);
  SetTextStyle(kFont8x16, palette::kWhite, palette::kBlack);
  GuiDrawStringTransparent(U16(at.x + kOffsets[index][0]), U16(at.y + kOffsets[index][1]), kTexts[index]);
}

// Erasing repeats this call with the old value in black, so the points must depend on the value
// alone. The line stops at the radius where the long ticks end, which keeps it off the scale.
void CurrentNeedle(std::uint16_t milliamps, std::uint16_t color) {
  const GaugeSpot spot = CurrentGaugeSpot(milliamps);
  Line(CurrentGaugePoint(spot, kCurrentR12), CurrentGaugePoint(spot, kCurrentR112), color);
}

void VoltageNeedle(std::uint16_t millivolts, std::uint16_t color) {
  const GaugeSpot spot = VoltageGaugeSpot(millivolts);
  Line(VoltageGaugePoint(spot, kVoltageR8), VoltageGaugePoint(spot, kVoltageR80), color);
}

}  // namespace

void DrawCurrentGaugeScale() {
  // Neighbouring arcs share an end point, so the later loops skip it: the top (60) belongs to the
  // first loop and the left (0) to the second. The 61 ticks span 0 to 6 A, 0.1 A apart.
  for (int i = 0; i <= 60; i += 3) CurrentTick({i, +1, -1});  // upper right
  for (int i = 57; i >= 0; i -= 3) CurrentTick({i, -1, -1});  // upper left
  for (int i = 3; i <= 60; i += 3) CurrentTick({i, -1, +1});  // lower left
  // 1 A, 3 A and 5 A stand out in white.
  for (const GaugeSpot spot : {GaugeSpot{30, -1, +1}, GaugeSpot{30, -1, -1}, GaugeSpot{30, +1, -1}}) {
    Line(CurrentGaugePoint(spot, kCurrentR120), CurrentGaugePoint(spot, kCurrentR112), palette::kWhite);
  }
  for (int amps = 0; amps <= 6; ++amps) DrawCurrentLabel(amps);
}

void DrawVoltageGaugeScale() {
  // Here 61 ticks span 0 to 30 V, 0.5 V apart, with the long ones at whole volts. The lower arcs
  // stop at index 60, which leaves the scale open at the bottom.
  for (int i = 0; i <= 90; i += 5) VoltageTick({i, +1, -1});
  for (int i = 85; i >= 0; i -= 5) VoltageTick({i, -1, -1});
  for (int i = 5; i <= 60; i += 5) VoltageTick({i, -1, +1});
  for (int i = 60; i >= 5; i -= 5) VoltageTick({i, +1, +1});
  for (int label = 0; label < 7; ++label) DrawVoltageLabel(label);
}

// Without this, an unchanged reading would return early and leave the new gauge without a needle,
// and a changed one would first draw a black line across the fresh scale.
void ForgetGaugeNeedles() {
  current_drawn = kGaugeNone;
  voltage_drawn = kGaugeNone;
}

void UpdateCurrentNeedle(std::uint16_t milliamps) {
  const std::uint16_t value = std::min<std::uint16_t>(milliamps, 6000);
  // The clamped values are compared, so 6200 mA followed by 6500 mA leaves the needle at 6000
  // untouched.
  if (value == current_drawn) return;
  if (current_drawn != kGaugeNone) {
    CurrentNeedle(current_drawn, palette::kBlack);
    // The black line also cuts through a label in its path; a negative result means there was
    // none. The label is restored before the new needle is drawn, so that the needle stays on top.
    const int label = CurrentGaugeLabelUnder(current_drawn);
    if (label >= 0) DrawCurrentLabel(label);
  }
  CurrentNeedle(value, palette::kRed);
  current_drawn = value;
}

void UpdateVoltageNeedle(std::uint16_t millivolts) {
  const std::uint16_t value = std::min<std::uint16_t>(millivolts, 30000);
  if (value == voltage_drawn) return;
  if (voltage_drawn != kGaugeNone) {
    VoltageNeedle(voltage_drawn, palette::kBlack);
    const int label = VoltageGaugeLabelUnder(voltage_drawn);
    if (label >= 0) DrawVoltageLabel(label);
  }
  VoltageNeedle(value, palette::kGreen);
  voltage_drawn = value;
}

std::uint16_t CurrentNeedleDrawn() { return current_drawn; }
std::uint16_t VoltageNeedleDrawn() { return voltage_drawn; }

}  // namespace voltaro
