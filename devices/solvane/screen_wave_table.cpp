/*
 * Plots the channels' temperature histories as curves over a grid, with history[0] at the right
 * edge. Draw paints the fixed parts and raises redraw_state; the next Refresh then writes the
 * state texts, and the 500 ms tick replots the curves. The shared curves array remembers what was
 * plotted last so that DrawCurves can erase it, and Draw forgets it first because a freshly
 * painted screen holds no old curve.
 */
#include <cstdio>

#include "devices/common/drawn_polyline.h"
#include "devices/common/screen_loop.h"
#include "devices/solvane/channel.h"
#include "devices/solvane/draw.h"
#include "devices/solvane/dual_status.h"
#include "devices/solvane/frame.h"
#include "devices/solvane/screens.h"
#include "gui/fonts.h"
#include "gui/palette.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace solvane {

namespace {

constexpr std::uint16_t kGrid = 0x3186;
constexpr std::uint16_t kPanel = palette::kDarkGrey;
constexpr int kGridTop = 28;
constexpr int kGridBottom = 196;
constexpr int kGridRight = 295;
constexpr int kCell = 14;
// 42 gaps of 7 pixels run from column 295 back to column 1, so two gaps fill one 14-pixel cell.
constexpr int kCurvePoints = 43;
constexpr std::uint16_t kCurveColors[kChannelCount] = {palette::kRed, palette::kBlue};
// The labels in their curves' hues, light enough to read on black.
constexpr std::uint16_t kLabelColors[kChannelCount] = {palette::kRed, palette::kLightBlue};

kit::DrawnPolyline<kCurvePoints> curves[kChannelCount];

void DrawGrid() {
  for (int y = kGridTop; y <= kGridBottom; y += kCell) LcdHLine(1, U16(y), kGridRight, kGrid);
  for (int x = 1; x <= kGridRight; x += kCell) LcdVLine(U16(x), kGridTop, kGridBottom - kGridTop, kGrid);
}

void DrawScales() {
  LcdFillRect(296, 28, 22, 184, kPanel);
  LcdFillRect(1, 197, 295, 15, kPanel);
  char text[8];
  for (int i = 0; i <= 10; ++i) {
    std::snprintf(text, sizeof text, "%3d", 50 + 50 * i);
    DrawText(299, 177 - kCell * i, {kFont6x12, 5, palette::kLightGrey, kPanel}, text);
  }
  const TextLook seconds{kFont6x12, 5, 0xA534, kPanel};
  for (int i = 0; i < 20; ++i) {
    std::snprintf(text, sizeof text, "%2d", i + 1);
    DrawText(276 - kCell * i - (i + 1 <= 9 ? 2 : 0), 199, seconds, text);
  }
  DrawText(2, 199, seconds, "-");
  DrawText(290, 199, seconds, "S");
  DrawText(310, 199, seconds, "@");
}

void Draw() {
  for (auto& curve : curves) curve.Forget();
  SimReadings.solvane.redraw_state = 1;
  DrawDualFrame(palette::kWhite, palette::kWhite);
  DrawScales();
  DrawGrid();
}

// 168 rows stand for 600 units, so one grid cell is 50 units: 0 gives row 196, 300 gives 112 and
// 600 gives 28.
int CurveY(int value) { return kGridBottom - value * 168 / 600; }

void DrawCurves() {
  static constexpr int kLabelX[kChannelCount] = {4, 242};
  // The old curves go before the grid is redrawn, because erasing them blackens grid lines, and
  // before a new curve is drawn, because a later erase would cut into it. The label box holds
  // seven 6-pixel characters and is cleared even for a channel skipped below.
  for (int c = 0; c < kChannelCount; ++c) {
    LcdFillRect(U16(kLabelX[c]), 30, 42, 12, palette::kBlack);
    curves[c].Erase(palette::kBlack);
  }
  DrawGrid();
  for (int c = 0; c < kChannelCount; ++c) {
    const Channel channel = ChannelOf(c);
    if (channel.state == 0) continue;
    char text[16];
    std::snprintf(text, sizeof text, "T%d:%3d@", c + 1, channel.history[0].load());
    DrawText(kLabelX[c], 30, {kFont6x12, 5, kLabelColors[c], palette::kBlack}, text);
    kit::PlotPoint points[kCurvePoints];
    for (int a = 0; a < kCurvePoints; ++a) {
      points[a] = {static_cast<std::int16_t>(kGridRight - 7 * a),
                   static_cast<std::int16_t>(CurveY(channel.history[a]))};
    }
    curves[c].Draw(points, kCurveColors[c]);
  }
}

void Refresh(kit::Ticks taken) {
  // Reading and clearing the request in one step keeps a request raised during the drawing for the
  // next refresh.
  if (SimReadings.solvane.redraw_state.exchange(0) != 0) DrawStateTexts();
  if (taken.Has(kit::kTick500ms)) DrawCurves();
  if (taken.Has(kit::kTickSecond)) DrawCountdowns();
}

}  // namespace

int WaveTableScreen() {
  return kit::RunScreenLoop({
      .draw = Draw,
      .ticks = kit::kTick500ms,
      .refresh = Refresh,
      .clock = kit::ClockPlace{232, 4, palette::kWhite, 0x7BEF},
      .handle_key =
          [](std::uint8_t key) { return key == KEY_FUN1 || key == KEY_FUN1_LONG ? kLeaveScreen : kit::kStayOnScreen; },
  });
}

void ResetWaveTableScreen() {
  for (auto& curve : curves) curve.Forget();
}

}  // namespace solvane
