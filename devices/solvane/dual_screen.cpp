/*
 * Runs the screen common to both dual-channel layouts: a DualLayout supplies places, colours and
 * drawing callbacks, and the code here supplies the sequence. RunDualScreen stores the layout,
 * then the screen loop calls Draw, Refresh and HandleKey, which reach it through a shared pointer.
 * Draw paints the frame and raises redraw_state; Refresh then fills in states, faults,
 * temperatures and countdowns. Keys redraw the parts a move affects, while `shown` remembers what
 * is already on the screen.
 */
#include "devices/solvane/dual_screen.h"

#include <cstdio>
#include <optional>

#include "devices/common/screen_loop.h"
#include "devices/solvane/channel.h"
#include "devices/solvane/channel_one_keys.h"
#include "devices/solvane/draw.h"
#include "devices/solvane/dual_status.h"
#include "devices/solvane/frame.h"
#include "devices/solvane/idle_saver.h"
#include "devices/solvane/images.h"
#include "devices/solvane/pill_slider.h"
#include "devices/solvane/screens.h"
#include "devices/solvane/setpoint_rules.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace solvane {

namespace {

constexpr IdleRule kIdle{.channels = 2, .seconds = 60};
constexpr int kChannelShift = 160;
constexpr std::uint16_t kUnderline = 0x8400;

// A temperature as drawn: its value and whether it was red.
struct ShownTemperature {
  int value;
  bool alarm;
  // The alarm takes part in the comparison, so a change of colour at the same temperature is drawn
  // too.
  bool operator==(const ShownTemperature&) const = default;
};

// What the screen currently holds, per channel. An empty temperature means the next reading must
// be drawn, whatever its value.
struct Shown {
  PillSlider pills[kChannelCount];
  std::optional<ShownTemperature> temperatures[kChannelCount];
};

// Points at the caller's DualLayout without copying it, so that object must outlive the run. It is
// null before the first run and after a reset.
const DualLayout* layout = nullptr;
Shown shown;

int Shift(int channel) { return kChannelShift * channel; }

void DrawMemories(int channel) {
  const Channel c = ChannelOf(channel);
  const int active = PresetIndex(c);
  const int y = layout->memory_y;
  for (int i = 0; i < kSolvanePresetCount; ++i) {
    // Channel 1's memories start at x 24, 60, 96 and 132, channel 2's at 184 and on. Four
    // characters take 24 pixels, so the 32-pixel underline still leaves a gap of 4.
    const int x = 24 + 36 * i + Shift(channel);
    char text[16];
    std::snprintf(text, sizeof text, "%3d@", c.presets[i].load());
    const bool on = i == active;
    DrawText(x, y, {kFont6x12, 5, on ? palette::kWhite : palette::kLightGrey, palette::kBlack}, text);
    // The unselected memories get a black bar, which erases the underline of the one selected
    // before.
    LcdFillRect(U16(x), U16(y + 12), 32, 2, on ? kUnderline : palette::kBlack);
  }
}

void DrawLimits(int channel) {
  const SetLimits limits = CurrentLimits();
  const TextLook look{kFont6x12, 5, palette::kLightGrey, palette::kBlack};
  char text[16];
  std::snprintf(text, sizeof text, "%3d@", limits.min);
  DrawText(layout->min_label_x + Shift(channel), layout->limits_y, look, text);
  std::snprintf(text, sizeof text, "%3d@", limits.max);
  DrawText(layout->max_label_x + Shift(channel), layout->limits_y, look, text);
}

// The arrow beside what the set-point keys move: the memories or the slider.
void DrawModeMarkers() {
  const bool presets = DeviceStatus.solvane.preset_mode != 0;
  const int on_y = presets ? layout->marker_preset_y : layout->marker_slider_y;
  const int off_y = presets ? layout->marker_slider_y : layout->marker_preset_y;
  for (int c = 0; c < kChannelCount; ++c) {
    // The arrow's other place is blanked first, so a mode switch never leaves two arrows beside
    // one channel.
    LcdFillRect(U16(2 + Shift(c)), U16(off_y), 16, 16, palette::kBlack);
    GuiDrawGrayImage(U16(2 + Shift(c)), U16(on_y), SolvaneArrowUpIcon, palette::kWhite, palette::kBlack, 1);
  }
}

void ShowSetPoint(int channel) {
  layout->draw_set_point(channel);
  shown.pills[channel].DrawPill(channel, layout->pill_y);
}

// Paints everything that does not wait for a tick, at the start and again after the screensaver.
// The remembered state is dropped first because the frame covers it, and redraw_state makes the
// next Refresh add the state texts and fault glyphs. Reloading the countdowns keeps the idle watch
// from firing again at once.
void Draw() {
  shown = Shown{};
  layout->forget_level();
  SimReadings.solvane.redraw_state = 1;
  LoadIdleCountdowns(kIdle);
  DrawDualFrame(layout->footer_label_colors[0], layout->footer_label_colors[1]);
  layout->draw_decor();
  for (int c = 0; c < kChannelCount; ++c) {
    DrawMemories(c);
    DrawLimits(c);
    shown.pills[c].DrawTrack(c, layout->pill_y);
    ShowSetPoint(c);
  }
  DrawModeMarkers();
}

void DrawFaults() {
  for (int c = 0; c < kChannelCount; ++c) {
    if (!ShowsFault(ChannelOf(c).state)) continue;
    LcdFillRect(U16(layout->fault_box_x + Shift(c)), U16(layout->fault_box_y), U16(layout->fault_box_w),
                U16(layout->fault_box_h), palette::kBlack);
    GuiDrawGrayImage(U16(60 + Shift(c)), U16(layout->fault_glyph_y), SolvaneFaultGlyphSmall, palette::kYellow,
                     palette::kBlack, 0);
    GuiDrawGrayImage(U16(80 + Shift(c)), U16(layout->fault_glyph_y), SolvaneFaultGlyphSmall, palette::kYellow,
                     palette::kBlack, 2);
    // The glyphs now cover the number, so it is forgotten; when the fault ends, even an unchanged
    // temperature is drawn again.
    shown.temperatures[c].reset();
  }
}

void DrawTemperatures() {
  for (int c = 0; c < kChannelCount; ++c) {
    const Channel channel = ChannelOf(c);
    // Comes before the fault check, so the gauge keeps following the reading while the glyphs hide
    // the number.
    if (layout->show_level != nullptr) layout->show_level(c, channel.temp);
    if (ShowsFault(channel.state)) continue;
    const ShownTemperature now{channel.temp, channel.alarm == 2};
    if (shown.temperatures[c] == now) continue;
    char text[16];
    std::snprintf(text, sizeof text, "%3dC", now.value);
    layout->draw_temperature(c, text, now.alarm ? palette::kRed : palette::kWhite);
    shown.temperatures[c] = now;
  }
}

void Refresh(kit::Ticks taken) {
  // After the screensaver this turn ends here: Draw has raised redraw_state for the next turn, or
  // the task is leaving.
  if (WatchIdle(kIdle, taken, Draw)) return;
  // Cleared before drawing, so a request raised while the texts are being drawn is kept for the
  // next turn.
  if (SimReadings.solvane.redraw_state.exchange(0) != 0) {
    DrawStateTexts();
    DrawFaults();
  }
  if (taken.Has(kit::kTick200ms)) DrawTemperatures();
  if (taken.Has(kit::kTickSecond)) DrawCountdowns();
}

struct KeyMove {
  int channel;
  SetMove move;
};

// Keys 3 and 4 serve channel index 0, keys 5 and 6 index 1. A click moves by one and a hold by a
// step, unlike the single-channel screens, where both do the same.
std::optional<KeyMove> DualMoveOf(std::uint8_t key) {
  switch (key) {
    case KEY_FUN3: return KeyMove{0, SetMove::kOneUp};
    case KEY_FUN3_LONG: return KeyMove{0, SetMove::kStepUp};
    case KEY_FUN4: return KeyMove{0, SetMove::kOneDown};
    case KEY_FUN4_LONG: return KeyMove{0, SetMove::kStepDown};
    case KEY_FUN5: return KeyMove{1, SetMove::kOneUp};
    case KEY_FUN5_LONG: return KeyMove{1, SetMove::kStepUp};
    case KEY_FUN6: return KeyMove{1, SetMove::kOneDown};
    case KEY_FUN6_LONG: return KeyMove{1, SetMove::kStepDown};
    default: return std::nullopt;
  }
}

// Whether key 2's press under way has switched the mode already: a held key
// gives its hold code every 500 ms and its click on release, and one press
// switches once.
bool mode_key_held = false;

void SwitchMode(std::uint8_t key) {
  // A hold gives, say, two hold codes and then a click: the first switches and sets the flag, the
  // second finds it set, and the click finds it set but clears it for the next press.
  const bool press_acted = mode_key_held;
  mode_key_held = key == KEY_FUN2_LONG;
  if (press_acted) return;
  SolvaneSettings& s = DeviceStatus.solvane;
  s.preset_mode = s.preset_mode != 0 ? 0 : 1;
  DrawModeMarkers();
}

int HandleKey(std::uint8_t key) {
  // Calls without a key must not reload the countdowns, or they could never reach 0.
  if (key != KEY_NONE) LoadIdleCountdowns(kIdle);
  if (key == KEY_FUN1) return kLeaveScreen;
  SolvaneSettings& s = DeviceStatus.solvane;
  if (key == KEY_FUN2 || key == KEY_FUN2_LONG) {
    SwitchMode(key);
    return kit::kStayOnScreen;
  }
  const std::optional<KeyMove> m = DualMoveOf(key);
  if (!m) return kit::kStayOnScreen;
  const bool presets = s.preset_mode != 0;
  if (MoveSetPoint(m->channel, m->move, presets) == SetOutcome::kAtLimit) {
    if (layout->beeps_at_limit) DeviceBeep(100, 100, 1);
    return kit::kStayOnScreen;
  }
  ShowSetPoint(m->channel);
  // In preset mode the move can alter a memory's value or selection, so that row is drawn again as
  // well.
  if (presets) DrawMemories(m->channel);
  if (layout->touches_set_point) TouchSetPoint();
  return kit::kStayOnScreen;
}

}  // namespace

int RunDualScreen(const DualLayout& dual) {
  layout = &dual;
  // A hold cut short by leaving the screen would otherwise swallow the first press of key 2 here.
  mode_key_held = false;
  return kit::RunScreenLoop({
      .draw = Draw,
      .ticks = kit::kTick200ms,
      .refresh = Refresh,
      .clock = kit::ClockPlace{232, 4, dual.clock_color, 0x7BEF},
      .handle_key = HandleKey,
  });
}

// Belongs between runs: the drawing functions dereference the layout, which is null afterwards.
void ResetDualScreen() {
  shown = Shown{};
  layout = nullptr;
  mode_key_held = false;
}

}  // namespace solvane
