/*
 * Runs the two-panel standard screen: the left panel is fixed artwork, while the right one follows
 * the iron. Draw paints everything static and the slider, then Refresh adds the temperature, the
 * cone gauge and the power bar on 200 ms ticks. Each of these keeps its last drawn value in Shown
 * and is repainted only on a difference. Keys go to the shared channel-one handler, which gets
 * ShowSetPoint to update the number and the knob together.
 */
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

#include "devices/common/screen_loop.h"
#include "devices/common/speaker_icon.h"
#include "devices/common/text_style.h"
#include "devices/solvane/channel.h"
#include "devices/solvane/channel_one_keys.h"
#include "devices/solvane/cone_gauge.h"
#include "devices/solvane/draw.h"
#include "devices/solvane/frame.h"
#include "devices/solvane/images.h"
#include "devices/solvane/screens.h"
#include "devices/solvane/setpoint_slider.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "gui_assets/numbers_images.h"
#include "gui_assets/solvane_texts.h"
#include "runtime/device_status.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace solvane {

namespace {

constexpr std::uint16_t kHeaderBlue = 0x0414;
constexpr std::uint16_t kSetPointRed = palette::kDarkRed;
constexpr SliderPlace kSlider{.track_y = 207,
                              .arrow_y = 204,
                              .knob_y = 174,
                              .left_label_x = 17,
                              .right_label_x = 270,
                              .label_y = 188,
                              .sleep_marker = false};
// The lowest int cannot be mistaken for a real temperature, so one optional can hold a number, the
// dashes or nothing drawn yet.
constexpr int kDashes = INT_MIN;  // what the temperature place shows with the channel off

// What the screen last drew; nothing on entry.
struct Shown {
  SetPointSlider slider;
  std::optional<int> temperature;
  std::optional<int> cone_value;
  std::optional<int> cone_reference;
  std::optional<int> bar_rows;
};
Shown shown;

void DrawHeader() {
  LcdHLine(0, 0, 320, 0x0108);
  LcdHLine(0, 1, 320, 0x0210);
  LcdFillRect(0, 2, 320, 16, kHeaderBlue);
  // The band's lower edge tapers in toward the title.
  for (int k = 0; k < 4; ++k) LcdHLine(U16(4 + 6 * k), U16(18 + k), U16(320 - 2 * (4 + 6 * k)), kHeaderBlue);
  const char* title = Text(kTextTitle);
  // Characters are 10 pixels wide, so going back 5 for each one centres the title: ten characters
  // start at 160 - 50 = 110.
  DrawText(160 - 5 * static_cast<int>(std::strlen(title)), 2, {kFont10x20, 12, palette::kWhite, kHeaderBlue}, title);
  kit::DrawSpeakerIcon(300, 2, {.tint = palette::kWhite, .back = kHeaderBlue, .cross = palette::kDarkRed});
}

void DrawFloor(int x) {
  static constexpr std::uint16_t kShades[3] = {0x4208, 0x3186, 0x2104};
  // Each line starts 4 pixels further in and is 8 shorter, 136, 128 then 120, so all three stay
  // centred as they go down.
  for (int i = 0; i < 3; ++i) LcdHLine(U16(x + 4 * i), U16(157 + 2 * i), U16(136 - 8 * i), kShades[i]);
}

// Drawn with every refresh as well: the slider's knob may have stood over it.
void DrawThermometer() {
  GuiDrawGrayImage(304, 20, SolvaneThermometerCap, 0xA208, palette::kBlack, 0);
  GuiDrawColorImage(304, 58, SolvaneThermometerScale);
}

void DrawSetPoint() {
  char text[16];
  std::snprintf(text, sizeof text, "%3dC", DeviceStatus.solvane.iron_set.load());
  // The strip routine takes no background argument; whatever an earlier drawing left in the shared
  // state would be used instead.
  GuiDrawState.BackColor = palette::kBlack;
  GuiDrawNumStripUnit12(228, 56, text, NumStripUnit12, kSetPointRed);
}

void ShowSetPoint() {
  DrawSetPoint();
  shown.slider.DrawKnob(kSlider);
}

void Draw() {
  // Clears the record along with the screen below; otherwise Refresh would take wiped readings for
  // still visible and skip them.
  shown = Shown{};
  // Refresh returns at once while this request is zero, so without it the live readings would not
  // appear on entry.
  SimReadings.solvane.redraw_state = 1;
  LcdFillRect(0, 0, 320, 240, palette::kBlack);
  DrawHeader();
  for (int x : {20, 164}) GuiDrawGrayImage(U16(x), 26, SolvaneEmblemQuarter, 0x0210, palette::kBlack, 4);
  DrawFloor(20);
  DrawFloor(164);
  GuiDrawGrayImage(48, 57, SolvaneHeatGlyph, palette::kWhite, palette::kBlack, 0);
  GuiDrawGrayImage(192, 57, SolvaneHeatGlyph, palette::kWhite, palette::kBlack, 0);
  GuiDrawGrayImage(36, 82, SolvaneHeaterWaves, palette::kRed, palette::kBlack, 0);
  GuiDrawGrayImage(176, 82, SolvaneHeaterCoil, palette::kWhite, palette::kBlack, 0);
  DrawThermometer();
  LcdFillRect(0, 222, 320, 16, 0x02F0);
  DrawFooterHints(222, 0x02F0);
  // The left cone and its "100" are drawn from constants, and Refresh does not touch them again.
  DrawCone(20, 160, 320);
  GuiDrawGrayImage(84, 56, SolvaneHeatGlyph, palette::kRed, palette::kBlack, 0);
  GuiDrawNumStrip24Pair(60, 82, "100", palette::kWhite);
  shown.slider.DrawTrack(kSlider);
  ShowSetPoint();
}

void DrawTemperature(int value) {
  if (value == kDashes) {
    // The box is emptied first, as the four short bars at x 196, 220, 244 and 268 would not cover
    // the old digits.
    LcdFillRect(196, 82, 88, 34, palette::kBlack);
    for (int x = 196; x <= 268; x += 24) LcdFillRect(U16(x), 102, 16, 6, 0x8400);
    return;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%3dC", value);
  GuiDrawNumStrip24Pair(196, 82, text, palette::kWhite);
}

void DrawPowerBar(int lit_rows) {
  // A negative count means the heater is off and fills the whole bar with one dark shade, which
  // keeps it distinct from heating at 0 %.
  if (lit_rows < 0) {
    LcdFillRect(0, 20, 16, 200, 0x1082);
    return;
  }
  // The bar covers rows 20 to 219 and fills from the bottom: 80 lit rows leave 120 grey ones above
  // and start at 220 - 80 = 140.
  LcdFillRect(0, 20, 16, U16(200 - lit_rows), 0x39E7);
  LcdFillRect(0, U16(220 - lit_rows), 16, U16(lit_rows), 0xDB0C);
}

// Refreshes while the redraw request stands. This screen draws no state
// text, so it leaves the request raised (it is raised on entry and by the
// wake key) and the readings follow on every 200 ms tick.
void Refresh(kit::Ticks taken) {
  if (!taken.Has(kit::kTick200ms) || SimReadings.solvane.redraw_state == 0) return;
  const SolvaneReadings& r = SimReadings.solvane;
  // One reading serves both the number and the cone, so the two cannot disagree within a refresh.
  const int temp = SimReadings.iron_temp;
  // With the iron off only the number gives way to dashes; the cone below still follows the
  // measured temperature.
  const int temperature = r.iron_state != 0 ? temp : kDashes;
  if (shown.temperature != temperature) {
    DrawTemperature(temperature);
    shown.temperature = temperature;
  }
  const int reference = DeviceStatus.solvane.iron_set;
  // The cone depends on both values, so a new set-point repaints it even while the temperature
  // holds still.
  if (shown.cone_value != temp || shown.cone_reference != reference) {
    DrawCone(164, temp, reference);
    shown.cone_value = temp;
    shown.cone_reference = reference;
  }
  // Power above 100 % would push the bar past its 200 rows.
  const int pwm = r.pwm_percent > 100 ? 100 : r.pwm_percent.load();
  // Two rows per percent, so 40 % lights 80 rows and 100 % all 200; -1 marks the heater as off.
  const int lit_rows = r.heating != 0 ? 2 * pwm : -1;
  if (shown.bar_rows != lit_rows) {
    DrawPowerBar(lit_rows);
    shown.bar_rows = lit_rows;
  }
  DrawThermometer();
}

}  // namespace

int StandardScreen() {
  return kit::RunScreenLoop({
      .draw = Draw,
      .ticks = kit::kTick200ms,
      .refresh = Refresh,
      .handle_key = [](std::uint8_t key) { return HandleChannelOneKey(key, ShowSetPoint); },
  });
}

// Drops all remembered drawing state, the slider's included, just as Draw does on each entry.
void ResetStandardScreen() { shown = Shown{}; }

}  // namespace solvane
