/*
 * Supplies the arc-styled look of the dual-channel screen: decoration, number drawing, a ring
 * gauge and a table of positions. RunDualScreen does the running and reaches this code through the
 * function pointers in kLayout. The ring lives at file scope because those captureless callbacks
 * can hold no state of their own.
 */
#include <cstdio>

#include "devices/solvane/channel.h"
#include "devices/solvane/draw.h"
#include "devices/solvane/dual_screen.h"
#include "devices/solvane/ring_gauge.h"
#include "devices/solvane/screens.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/meters.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui/shapes.h"

namespace solvane {

namespace {

constexpr std::uint16_t kChannelColors[kChannelCount] = {0x051F, 0x87F0};
RingGauge ring;

void DrawDecor() {
  for (int c = 0; c < kChannelCount; ++c) {
    // Each channel owns half of the 320 pixel width, so the second one is the first moved right by
    // 160.
    const int shift = 160 * c;
    const std::uint16_t color = kChannelColors[c];
    DrawText(48 + shift, 62, {kFont16x24, 5, color, palette::kBlack}, c == 0 ? "C245" : "C210");
    const std::uint16_t cx = U16(80 + shift);
    // Angles below 0 wrap as 16-bit values; the arc reads them back signed.
    GuiDrawArcAA(cx, 104, 79, U16(-60), 40, color, 5);
    // Together the three arcs span -60 to 240 degrees, which leaves 60 degrees of the circle open.
    GuiDrawArcAA(cx, 104, 79, 140, 240, color, 5);
    GuiDrawArcAA(cx, 104, 79, 40, 140, color, 6);
    // The gradient lines take no colour argument, so the shared drawing state is set before them.
    GuiDrawState.ForeColor = palette::kLightGrey;
    GuiDrawGradientLine(U16(22 + shift), 85, 116, 0);
    GuiDrawGradientLine(U16(22 + shift), 128, 116, 0);
  }
}

void DrawTemperature(int channel, const char* text, std::uint16_t color) {
  GuiDrawState.BackColor = palette::kBlack;
  GuiDrawBigNum36(U16(22 + 160 * channel), 90, text, color);
}

void DrawSetPoint(int channel) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d%c", ChannelOf(channel).set_point.load(), 0x60);
  DrawText(48 + 160 * channel, 132, {kFont16x24, 5, palette::kGrey, palette::kBlack}, text);
}

// The fault box starts at x 22, y 90, the same corner as DrawTemperature's number; move the two
// together.
constexpr DualLayout kLayout{
    .clock_color = 0xFFF0,
    .footer_label_colors = {kChannelColors[0], kChannelColors[1]},
    .draw_decor = DrawDecor,
    .draw_temperature = DrawTemperature,
    .draw_set_point = DrawSetPoint,
    .show_level = [](int channel, int temperature) { ring.Show(channel, temperature); },
    .forget_level = [] { ring.Forget(); },
    .fault_box_x = 22,
    .fault_box_y = 90,
    .fault_box_w = 116,
    .fault_box_h = 36,
    .fault_glyph_y = 90,
    .memory_y = 200,
    .pill_y = 180,
    .limits_y = 168,
    .min_label_x = 10,
    .max_label_x = 130,
    .marker_preset_y = 201,
    .marker_slider_y = 181,
    .beeps_at_limit = true,
    .touches_set_point = true,
};

}  // namespace

int ArcMeterScreen() { return RunDualScreen(kLayout); }

// A fresh ring holds zeros, which count as already drawn dark. Forget must still run before Show
// if the dark segments are to be painted.
void ResetArcMeterScreen() { ring = RingGauge{}; }

}  // namespace solvane
