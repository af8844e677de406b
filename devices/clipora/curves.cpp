/*
 * Plots recent voltage and current samples as two lines over a dotted grid. RedrawCurves takes the
 * samples from LastSamples, turns each into a screen row with VoltageCurveY or CurrentCurveY, and
 * hands the points to two polylines that remember what they drew, so that the next redraw can
 * erase it. DrawCurveArea paints grid and labels and forgets the old curves, so it belongs on a
 * cleared screen, before RedrawCurves.
 */
#include "devices/clipora/curves.h"

#include <algorithm>

#include "devices/clipora/history.h"
#include "devices/common/drawn_polyline.h"
#include "devices/common/text_style.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui/text.h"

namespace clipora {

namespace {

constexpr int kBottom = 303;
constexpr int kHeight = 100;
constexpr std::uint16_t kGridColor = palette::kGrey;
constexpr std::uint16_t kVoltageColor = palette::kRed;
constexpr std::uint16_t kCurrentColor = palette::kBlue;

kit::DrawnPolyline<kCurveSamples> voltage_curve;
kit::DrawnPolyline<kCurveSamples> current_curve;

void DrawGrid() {
  kit::SetTextStyle(kFont6x12, kGridColor, palette::kBlack);
  for (int i = 0; i <= 5; ++i) {
    GuiDrawDottedHLine(14, static_cast<std::uint16_t>(203 + 20 * i), 200);
    GuiDrawDottedVLine(static_cast<std::uint16_t>(14 + 40 * i), 203, 100);
  }
}

void DrawLabels(std::uint8_t scale) {
  static constexpr std::uint16_t kRows[6] = {201, 218, 238, 258, 278, 295};
  static constexpr const char* kVolts[6] = {"5", "4", "3", "2", "1", "V"};
  static constexpr const char* kAmps[4][6] = {
      {"2.5", "2.0", "1.5", "1.0", "0.5", "A"},
      {"1.0", "0.8", "0.6", "0.4", "0.2", "A"},
      {"500", "400", "300", "200", "100", "mA"},
      {"250", "200", "150", "100", "50", "mA"},
  };
  // In their curves' hues, light enough to read on black.
  for (int i = 0; i < 6; ++i) {
    kit::SetTextStyle(kFont6x12, palette::kRed, palette::kBlack);
    GuiDrawString(2, kRows[i], kVolts[i]);
    kit::SetTextStyle(kFont6x12, palette::kLightBlue, palette::kBlack);
    GuiDrawString(218, kRows[i], kAmps[scale < 4 ? scale : 0][i]);
  }
}

// Sample 0, the newest, lands at x = 214, the grid's right edge; sample 99 lands at 16, two pixels
// per sample.
std::int16_t X(int i) { return static_cast<std::int16_t>(214 - 2 * i); }

}  // namespace

int VoltageCurveY(std::uint16_t millivolts) { return kBottom - std::min(millivolts / 50, kHeight); }

int CurrentCurveY(std::uint16_t milliamps, std::uint8_t scale) {
  // Milliamps per two pixels, chosen so that each range's top label meets the grid's top: at scale
  // 1, 1000 mA gives 2 * 1000 / 20 = 100 pixels, row 203. A scale above 3 is read as 0.
  static constexpr int kDivisor[4] = {50, 20, 10, 5};
  return kBottom - std::min(2 * milliamps / kDivisor[scale < 4 ? scale : 0], kHeight);
}

void DrawCurveArea(std::uint8_t scale) {
  ForgetCurves();
  DrawGrid();
  DrawLabels(scale);
}

void RedrawCurves(std::uint8_t scale) {
  // Both curves go before the grid is drawn, because erasing them blackens the grid dots they
  // crossed.
  voltage_curve.Erase(palette::kBlack);
  current_curve.Erase(palette::kBlack);
  DrawGrid();
  const RecentSamples samples = LastSamples();
  kit::PlotPoint volts[kCurveSamples];
  kit::PlotPoint amps[kCurveSamples];
  for (int i = 0; i < kCurveSamples; ++i) {
    const auto at = static_cast<std::size_t>(i);
    volts[i] = {X(i), static_cast<std::int16_t>(VoltageCurveY(samples.millivolts[at]))};
    amps[i] = {X(i), static_cast<std::int16_t>(CurrentCurveY(samples.milliamps[at], scale))};
  }
  voltage_curve.Draw(volts, kVoltageColor);
  current_curve.Draw(amps, kCurrentColor);
}

void ForgetCurves() {
  voltage_curve.Forget();
  current_curve.Forget();
}

}  // namespace clipora
