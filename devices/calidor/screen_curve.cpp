/*
 * Runs the main screen that plots the measured and the external temperature as curves over a grid.
 * Draw paints the fixed parts and forgets what was drawn before; the curves themselves first
 * appear with a 500 ms tick, when Refresh calls DrawCurves. Key codes go through
 * HandleMainScreenKey, which calls back into the drawing functions listed in kView. CurveState and
 * CurvePlotState outlive a visit to the screen, which is why Draw has to reset their drawing
 * records.
 */
#include <algorithm>
#include <array>
#include <cstdio>

#include "devices/calidor/field_text.h"
#include "devices/calidor/images.h"
#include "devices/calidor/main_screen_keys.h"
#include "devices/calidor/screen_state.h"
#include "devices/calidor/screens.h"
#include "devices/common/clock.h"
#include "devices/common/screen_loop.h"
#include "devices/common/speaker_icon.h"
#include "devices/common/text_style.h"
#include "gui/coord.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "gui_assets/calidor_texts.h"
#include "runtime/device_status.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace calidor {

namespace {

MainScreenState& State() { return CurveState; }
CurvePlot& Plot() { return CurvePlotState; }

constexpr std::uint16_t kBand = palette::kGrey;
constexpr std::uint16_t kPlot = palette::kCharcoal;
constexpr std::uint16_t kGrid = palette::kSlate;
constexpr std::uint16_t kScale = 0x230C;
constexpr std::uint16_t kLabel = 0xC638;
constexpr std::uint16_t kSetInk = 0x0618;
constexpr kit::ClockPlace kClock{380, 5, palette::kBlue, kBand};

// Column heights of the air gauge, low on the left.
constexpr std::uint8_t kGauge[50] = {1,  1,  2,  2,  2,  3,  3,  4,  4,  4,  5,  5,  6,  6,  6,  7,  7,
                                     8,  8,  8,  9,  9,  10, 10, 10, 11, 11, 11, 12, 12, 13, 13, 13, 14,
                                     14, 15, 15, 15, 16, 16, 17, 17, 17, 18, 18, 19, 19, 19, 20, 20};

// The strips add up to 24 rows (2, 1, 18, 1 and 2), so the bands at 0 and 296 leave rows 24 to 295
// for the rest.
void DrawBand(std::uint16_t y) {
  LcdFillRect(0, y, 480, 2, palette::kDarkGrey);
  LcdHLine(0, U16(y + 2), 480, palette::kLightGrey);
  LcdFillRect(0, U16(y + 3), 480, 18, kBand);
  LcdHLine(0, U16(y + 21), 480, palette::kLightGrey);
  LcdFillRect(0, U16(y + 22), 480, 2, palette::kDarkGrey);
}

// The last lines, at y 248 and x 424, lie just outside the 420 by 220 fill and close its edge. The
// vertical lines are 221 long to meet the bottom one.
void DrawGrid() {
  for (int y = 28; y <= 248; y += 20) LcdHLine(4, U16(y), 420, kGrid);
  for (int x = 4; x <= 424; x += 20) LcdVLine(U16(x), 28, 221, kGrid);
}

void DrawScales() {
  LcdFillRect(425, 28, 51, 221, kScale);
  LcdFillRect(4, 249, 472, 22, kScale);
  kit::SetTextStyle(kFont6x12, palette::kSilver, kScale);
  char text[8];
  for (int i = 0; i < 10; ++i) {
    // A grid step of 20 pixels is 50 degrees, the same scale as in CurvePoints: the label 50
    // starts at y 221, which puts its 12-pixel text around the line at 228. Change both together.
    std::snprintf(text, sizeof text, "%3d", 50 * (i + 1));
    GuiDrawString(430, U16(221 - 20 * i), text);
  }
  for (int i = 0; i < 20; ++i) {
    std::snprintf(text, sizeof text, "%2d", i + 1);
    // The numbers grow from right to left. Those below 10 carry a leading space from "%2d" and
    // move 2 pixels left to sit better under their grid line.
    GuiDrawString(U16(396 - 20 * i - (i < 9 ? 2 : 0)), 254, text);
  }
}

void DrawSetTemp() {
  LcdFillRect(80, 278, 32, 16, palette::kBlack);
  kit::SetTextStyle(kFont8x16, kSetInk, palette::kBlack);
  GuiDrawString(80, 278, SetPointText(DeviceStatus.calidor.set_temp).text);
}

void DrawAir() {
  const int air = ShownAirSpeed();
  for (int i = 0; i < 50; ++i) {
    // The columns share a foot at row 294, just above the lower band. Column 0 is lit even at 0;
    // an air of 40 lights columns 0 to 20, and 100 lights all 50.
    LcdVLine(U16(400 + i), U16(295 - kGauge[i]), kGauge[i], i <= air / 2 ? palette::kRed : palette::kGrey);
  }
  char text[8];
  // At 100 the percent sign gives way to the third digit, so the text is three characters wide
  // throughout and covers the one before it without a clear.
  std::snprintf(text, sizeof text, air == 100 ? "%3d" : "%2d%%", air);
  kit::SetTextStyle(kFont8x16, kSetInk, palette::kBlack);
  GuiDrawString(452, 278, text);
}

void DrawExternalText() {
  const std::int16_t temp = SimReadings.ext_temp;
  const bool absent = SimReadings.calidor.ext_absent != 0;
  // The key has the absent flag above the 16-bit reading, so plugging in or pulling out the
  // thermocouple is drawn even when the number stays the same.
  if (!State().drawn.Changed(Drawn::kExtTemp, (absent ? 0x10000u : 0u) | static_cast<std::uint16_t>(temp))) return;
  if (absent) {
    LcdFillRect(220, 278, 64, 16, palette::kBlack);
    return;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%3dC", static_cast<int>(temp));
  // Its curve's hue, light enough to read on black.
  kit::SetTextStyle(kFont8x16, palette::kLightBlue, palette::kBlack);
  GuiDrawString(220, 278, text);
}

void DrawPresets() {
  const CalidorSettings& c = DeviceStatus.calidor;
  for (int i = 0; i < kCalidorPresetCount; ++i) {
    char label[8];
    std::snprintf(label, sizeof label, "M%d:", i + 1);
    kit::SetTextStyle(kFont8x16, palette::kBlack, kBand);
    GuiDrawString(U16(16 + 120 * i), 301, label);
    kit::SetTextStyle(kFont8x16, 0x0108, kBand);
    GuiDrawString(U16(44 + 120 * i), 301, PresetText(c.preset[i], true).text);
  }
}

// The plot's 220 rows hold 0 to 550 degrees; a hotter reading runs along
// its top edge rather than over the band above it.
constexpr int kPlotTopDegrees = 550;

// Maps a history to plot points, with entry 0 at the right edge and each later entry 10 pixels
// further left. Zero degrees lies on row 248 and 550 on row 28, so 275 gives 248 - 110 = 138.
std::array<kit::PlotPoint, kCurvePoints> CurvePoints(const Relaxed<std::int16_t>* history) {
  std::array<kit::PlotPoint, kCurvePoints> points{};
  for (int k = 0; k < kCurvePoints; ++k) {
    // The explicit int converts the Relaxed element; without it the argument types would differ
    // and clamp could not deduce one. Readings below 0 run along the bottom edge.
    const int degrees = std::clamp<int>(history[k], 0, kPlotTopDegrees);
    points[k] = {static_cast<std::int16_t>(424 - 10 * k), static_cast<std::int16_t>(248 - degrees * 220 / 550)};
  }
  return points;
}

// Draws without a background so that the grid and curves show between the letters. Old text is
// therefore removed by drawing the same number again in the plot's colour.
void TempText(int temp, std::uint16_t ink) {
  char text[24];
  std::snprintf(text, sizeof text, "Temp:%3dC", temp);
  GuiDrawState.FontId = static_cast<std::uint8_t>(kFont12x24);
  GuiDrawState.ForeColor = ink;
  GuiDrawStringTransparent(306, 33, text);
}

void DrawCurves() {
  CurvePlot& plot = Plot();
  // Old text and curves go in the plot's own colour; the grid under them
  // comes back before the new ones.
  if (plot.shown_temp >= 0) TempText(plot.shown_temp, kPlot);
  plot.temp.Erase(kPlot);
  plot.ext.Erase(kPlot);
  // Erasing also cuts through the grid lines, hence the full redraw. The external curve comes
  // after the measured one and covers it where they cross.
  DrawGrid();
  plot.temp.Draw(CurvePoints(SimReadings.temp_history), palette::kRed);
  plot.ext.Draw(CurvePoints(SimReadings.ext_history), palette::kBlue);
  // The reading is copied once and the text drawn from the copy, so the next erase repeats exactly
  // the number on screen even if the reading has moved on.
  plot.shown_temp = SimReadings.air_temp;
  TempText(plot.shown_temp, palette::kRed);
}

void Draw() {
  MainScreenState& s = State();
  // Without this, a reading unchanged since the last visit would count as already drawn and be
  // missing from the cleared screen.
  s.drawn.Forget();
  Plot().temp.Forget();
  Plot().ext.Forget();
  // Marks that no temperature text is on the screen, so the first DrawCurves has none to erase.
  Plot().shown_temp = -1;
  LcdFillRect(0, 24, 480, 272, palette::kBlack);
  DrawBand(0);
  DrawBand(296);
  LcdFillRect(4, 28, 420, 220, kPlot);
  DrawGrid();
  DrawScales();
  kit::SetTextStyle(kFont8x16, kLabel, palette::kBlack);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(4, 278, Text(kTextTempSet));
  GuiDrawString(144, 278, Text(kTextExtTck));
  GuiDrawString(294, 278, Text(kTextAirSet));
  kit::SetTextStyle(kFont8x16, palette::kBlack, kBand);
  GuiDrawString(400, 301, Text(kTextConfigHint));
  kit::DrawSpeakerIcon(456, 4, {0xEF5D, kBand, 0xC600});
  DrawPresets();
  DrawSetTemp();
  DrawExternalText();
  DrawAir();
  kit::DrawClock(kClock);
}

void Refresh(kit::Ticks ticks) {
  MainScreenState& s = State();
  // Tick stands behind the test for the 20 ms tick, so other wake-ups do not speed up the fan. The
  // picture is redrawn only when its phase moves.
  if (ticks.Has(kit::kTick20ms) && s.fan.Tick()) DrawFan(370, 272, CalidorSmallFan, s.fan.phase, 0x0418);
  if (ticks.Has(kit::kTick500ms)) {
    DrawCurves();
    DrawExternalText();
    DrawStatusIcon(6, 4, s.blinks++, palette::kOrangeRed, kBand);
  }
}

// Fills the two callbacks this screen has no use for. With locks_and_stand false the key handler
// does not call them, but the pointers stay valid.
void NoLocks() {}

// The curve screen turns the knobs whatever the locks say.
const MainScreenView kView{.locks_and_stand = false,
                           .draw_set_temp = DrawSetTemp,
                           .draw_air = DrawAir,
                           .draw_presets = DrawPresets,
                           .draw_locks = NoLocks,
                           .draw_stand = NoLocks};

int HandleKey(std::uint8_t key) { return HandleMainScreenKey(kView, key); }

}  // namespace

int CurveScreen() {
  // Refresh acts on these two ticks; a further period tested there has to be requested here too.
  return kit::RunScreenLoop({.draw = Draw,
                             .ticks = kit::kTick20ms | kit::kTick500ms,
                             .refresh = Refresh,
                             .clock = kClock,
                             .handle_key = HandleKey});
}

}  // namespace calidor
