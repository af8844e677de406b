/*
 * Shows a plain page of live readings: two temperatures with their raw values, two further raw
 * values and two voltages, one line each. The screen loop gets Draw for the header and black
 * ground, and Refresh for the lines. All six lines are rewritten on every 200 ms tick without
 * comparing them with what is already there, and KEY_FUN1 leaves the page.
 */
#include <cstdio>

#include "devices/common/screen_loop.h"
#include "devices/solvane/draw.h"
#include "devices/solvane/frame.h"
#include "devices/solvane/screens.h"
#include "gui/fonts.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace solvane {

namespace {

void Draw() {
  DrawBandedHeader();
  LcdFillRect(0, 33, 320, 207, palette::kBlack);
}

// One line of readings at x 16; lines of one kind keep their width, but a
// box cleared first leaves nothing behind whatever the numbers do.
void DrawLine(int y, std::uint16_t color, const char* text) {
  DrawTextInBox(16, y, 304, 16, {kFont8x16, 5, color, palette::kBlack}, text);
}

void Refresh(kit::Ticks taken) {
  if (!taken.Has(kit::kTick200ms)) return;
  const SolvaneReadings& r = SimReadings.solvane;
  char text[32];
  // load() takes out a plain number, since the field objects themselves cannot go through variable
  // arguments.
  std::snprintf(text, sizeof text, "TV245:%4dC-%04d", SimReadings.iron_temp.load(), r.tv_raw.load());
  DrawLine(60, palette::kRed, text);
  std::snprintf(text, sizeof text, "TV210:%4dC-%04d", SimReadings.iron_temp_2.load(), r.tv_raw_2.load());
  DrawLine(80, palette::kRed, text);
  std::snprintf(text, sizeof text, "TC245:%4d", r.tc_raw.load());
  DrawLine(100, palette::kGreen, text);
  std::snprintf(text, sizeof text, "TC210:%4d", r.tc_raw_2.load());
  DrawLine(120, palette::kGreen, text);
  // The formatter is given no buffer size, so text must stay large enough for its result.
  GuiFormatMilli4(text, r.volt_1, "V");
  DrawLine(140, palette::kLightBlue, text);
  GuiFormatMilli4(text, r.volt_2, "V");
  DrawLine(160, palette::kLightBlue, text);
}

}  // namespace

int AnalogWaveScreen() {
  return kit::RunScreenLoop({
      .draw = Draw,
      .ticks = kit::kTick200ms,
      .refresh = Refresh,
      .handle_key = [](std::uint8_t key) { return key == KEY_FUN1 ? kLeaveScreen : kit::kStayOnScreen; },
  });
}

}  // namespace solvane
