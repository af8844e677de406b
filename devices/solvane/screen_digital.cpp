/*
 * Supplies the large-digit look of the dual-channel screen: two framed halves with a channel name,
 * a temperature and a set-point in each. RunDualScreen runs the screen and calls back through
 * kLayout. Nothing drawn is remembered in this file, so it has no state to reset between visits.
 */
#include <cstdio>

#include "devices/solvane/channel.h"
#include "devices/solvane/draw.h"
#include "devices/solvane/dual_screen.h"
#include "devices/solvane/images.h"
#include "devices/solvane/screens.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui_assets/numbers_images.h"
#include "runtime/lcd_target.h"

namespace solvane {

namespace {

constexpr std::uint16_t kFrameGrey = 0x7BEF;

// The channel names in their channels' hues, light enough to read on black.
void DrawDecor() {
  DrawText(2, 28, {kFont16x24, 5, palette::kLightBlue, palette::kBlack}, "C245");
  DrawText(254, 28, {kFont16x24, 5, 0x44C8, palette::kBlack}, "C210");
  GuiDrawGrayImage(4, 110, SolvaneHandleEnd, kFrameGrey, palette::kBlack, 0);
  GuiDrawGrayImage(256, 110, SolvaneHandleEnd, kFrameGrey, palette::kBlack, 2);
  // The two halves framed apart.
  LcdVLine(159, 26, 188, kFrameGrey);
  // The cross lines cover x 4 to 155 and 164 to 315, leaving a gap on both sides of the divider at
  // 159.
  LcdHLine(4, 108, 152, kFrameGrey);
  LcdHLine(164, 108, 152, kFrameGrey);
  LcdHLine(4, 152, 152, kFrameGrey);
  LcdHLine(164, 152, 152, kFrameGrey);
}

void DrawTemperature(int channel, const char* text, std::uint16_t color) {
  GuiDrawState.BackColor = palette::kBlack;
  GuiDrawBigNum45(U16(10 + 160 * channel), 56, text, color);
}

void DrawSetPoint(int channel) {
  char text[16];
  std::snprintf(text, sizeof text, "%3dC", ChannelOf(channel).set_point.load());
  // The number routine takes no background argument, so the shared drawing state is set before
  // each call.
  GuiDrawState.BackColor = palette::kBlack;
  // The step between channels is 100 here, not 160: the set-points start at x 70 and 170, so both
  // stand close to the middle divider.
  GuiDrawNumStrip20(U16(70 + 100 * channel), 116, text, NumStrip20, 0xFFF0);
}

// This look has no level gauge, hence the null show_level and a forget_level that does nothing.
// The fault box shares its corner, x 10 and y 56, with the first channel's temperature.
constexpr DualLayout kLayout{
    .clock_color = palette::kWhite,
    .footer_label_colors = {palette::kWhite, palette::kWhite},
    .draw_decor = DrawDecor,
    .draw_temperature = DrawTemperature,
    .draw_set_point = DrawSetPoint,
    .show_level = nullptr,
    .forget_level = [] {},
    .fault_box_x = 10,
    .fault_box_y = 56,
    .fault_box_w = 140,
    .fault_box_h = 45,
    .fault_glyph_y = 59,
    .memory_y = 194,
    .pill_y = 169,
    .limits_y = 157,
    .min_label_x = 14,
    .max_label_x = 134,
    .marker_preset_y = 189,
    .marker_slider_y = 169,
    .beeps_at_limit = false,
    .touches_set_point = false,
};

}  // namespace

int DigitalScreen() { return RunDualScreen(kLayout); }

}  // namespace solvane
