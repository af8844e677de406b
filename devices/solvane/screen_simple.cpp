/*
 * Runs the single-channel screen with a big temperature, a state text and icon, a heater bar and a
 * set-point slider. Draw paints the fixed parts, clears the record of what is shown and raises the
 * redraw request; Refresh then fills in the state and the readings. Later refreshes repaint only
 * what changed, apart from the countdown, which is written on each 200 ms tick. Keys restart the
 * idle countdown before they are handled.
 */
#include <cstdio>
#include <optional>

#include "devices/common/screen_loop.h"
#include "devices/common/speaker_icon.h"
#include "devices/solvane/channel.h"
#include "devices/solvane/channel_one_keys.h"
#include "devices/solvane/draw.h"
#include "devices/solvane/frame.h"
#include "devices/solvane/idle_saver.h"
#include "devices/solvane/images.h"
#include "devices/solvane/pwm_bar.h"
#include "devices/solvane/screens.h"
#include "devices/solvane/setpoint_slider.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace solvane {

namespace {

constexpr SliderPlace kSlider{.track_y = 193,
                              .arrow_y = 190,
                              .knob_y = 160,
                              .left_label_x = 2,
                              .right_label_x = 286,
                              .label_y = 174,
                              .sleep_marker = true};
constexpr IdleRule kIdle{.channels = 1, .seconds = 100};
constexpr std::uint16_t kBandGrey = 0x4A69;

// The colours of a state's text and of the iron icon, and whether the icon
// stands upside down (the iron cooling or shutting down).
struct StateLook {
  std::uint16_t text;
  std::uint16_t icon;
  std::uint8_t orient;
};
// Indexed by the channel's state. The text colour of row 0 also serves the fault states.
constexpr StateLook kStateLooks[kStateCount] = {
    {0xFFE4, 0, 0},      {0x27E4, 0x2104, 0}, {0x8104, 0x8208, 0}, {0xC104, 0xF904, 0},
    {0xC104, 0xC104, 0}, {0xF904, 0xF800, 0}, {0x8208, 0x8000, 1}, {0xC618, 0x4200, 1},
};

struct Shown {
  SetPointSlider slider;
  PwmBar pwm;
  std::optional<int> temperature;
};
Shown shown;

void ShowSetPoint() { shown.slider.DrawKnob(kSlider); }

void Draw() {
  // Must come before the parts are drawn: the background wipes them all, and a remembered value
  // would keep its part from being painted again.
  shown = Shown{};
  // Draw leaves out the state text and icon; this request makes the next Refresh paint them.
  SimReadings.solvane.redraw_state = 1;
  LoadIdleCountdowns(kIdle);
  DrawBandedHeader();
  // The bands join without gaps: 33 + 174 = 207, six rows to 213, one line, then 26 rows from 214
  // to 240.
  LcdFillRect(0, 33, 320, 174, palette::kBlack);
  LcdFillRect(0, 207, 320, 6, palette::kLightGrey);
  LcdHLine(0, 213, 320, palette::kDeepSlate);
  LcdFillRect(0, 214, 320, 26, kBandGrey);
  DrawFooterHints(222, kBandGrey);
  kit::DrawSpeakerIcon(300, 40, {.tint = palette::kWhite, .back = palette::kBlack, .cross = palette::kDarkRed});
  shown.slider.DrawTrack(kSlider);
  ShowSetPoint();
  LcdHLine(35, 124, 250, 0x79E2);
  LcdHLine(35, 125, 250, 0xFBE4);
  LcdHLine(35, 126, 250, 0x79E2);
  shown.pwm.DrawFrame();
}

void DrawState(std::int32_t state) {
  const bool fault = ShowsFault(state);
  // For a fault the table is not indexed by state, so the state need not be a valid row.
  const TextLook look{kFont8x16, 5, fault ? kStateLooks[0].text : kStateLooks[state].text, palette::kBlack};
  const char* text = StateText(state);
  LcdFillRect(200, 136, 120, 16, palette::kBlack);
  // Centres the text in the 120 pixel box just cleared: a 40 pixel text starts at 200 + 40 = 240.
  DrawText(200 + (120 - TextWidth(look, text)) / 2, 136, look, text);
  if (fault) {
    LcdFillRect(26, 60, 40, 56, palette::kBlack);
    LcdFillRect(68, 60, 208, 59, palette::kBlack);
    GuiDrawGrayImage(128, 60, SolvaneFaultGlyph, palette::kYellow, palette::kBlack, 0);
    GuiDrawGrayImage(160, 60, SolvaneFaultGlyph, palette::kYellow, palette::kBlack, 2);
    // The fault glyphs have replaced the number, so it is forgotten and gets drawn again after the
    // fault even if the temperature is unchanged.
    shown.temperature.reset();
    return;
  }
  const StateLook& s = kStateLooks[state];
  GuiDrawGrayImage(26, 60, SolvaneIronIcon, s.icon, palette::kBlack, s.orient);
}

void Refresh(kit::Ticks taken) {
  // When this returns true the rest of the refresh is skipped. It is handed Draw as the means to
  // paint the whole screen anew.
  if (WatchIdle(kIdle, taken, Draw)) return;
  SolvaneReadings& r = SimReadings.solvane;
  shown.pwm.Draw(r.pwm_percent);
  const Channel channel = ChannelOf(0);
  if (taken.Has(kit::kTick200ms)) {
    const int countdown = StateCountdown(channel);
    // A negative countdown means there is none to show. The text sits inside the box DrawState
    // clears, so a state change wipes the old number.
    if (countdown >= 0) {
      char text[16];
      std::snprintf(text, sizeof text, "%4dS", countdown);
      DrawText(280, 136, {kFont8x16, 5, palette::kRed, palette::kBlack}, text);
    }
  }
  // Reading and clearing are one step, so a request raised while DrawState runs survives until the
  // next refresh.
  if (r.redraw_state.exchange(0) != 0) DrawState(channel.state);
  // Read once, so that the value compared, drawn and remembered is the same even if the reading
  // changes meanwhile.
  const int temp = channel.temp;
  if (!ShowsFault(channel.state) && shown.temperature != temp) {
    char text[16];
    std::snprintf(text, sizeof text, "%3dC", temp);
    GuiDrawState.BackColor = palette::kBlack;
    GuiDrawBigNum59(68, 60, text, palette::kWhite);
    shown.temperature = temp;
  }
}

int HandleKey(std::uint8_t key) {
  // Without the test, passes that carry no key would keep restarting the countdown as well.
  if (key != KEY_NONE) LoadIdleCountdowns(kIdle);
  return HandleChannelOneKey(key, ShowSetPoint);
}

}  // namespace

int SimpleScreen() {
  return kit::RunScreenLoop({
      .draw = Draw,
      .ticks = kit::kTick200ms | kit::kTickSecond,
      .refresh = Refresh,
      .handle_key = HandleKey,
  });
}

void ResetSimpleScreen() { shown = Shown{}; }

}  // namespace solvane
