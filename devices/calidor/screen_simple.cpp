/*
 * Runs the main screen that shows the set temperature and air speed as large digits in two boxes,
 * with the measured values beside them and the presets along the bottom. Draw paints everything
 * once, then Refresh repaints single items on the 20, 100 and 500 ms ticks. Keys go to the shared
 * main screen handler, which gets this screen's redraw functions through kView. SimpleState
 * carries the fan phase, the blink count and the record of drawn values from one call to the next.
 */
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
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "gui_assets/calidor_texts.h"
#include "runtime/device_status.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace calidor {

namespace {

// Gives this screen a record of its own, so its fan phase and drawn values do not mix with those
// of the standard screen.
MainScreenState& State() { return SimpleState; }

constexpr std::uint16_t kBand = 0x0270;
constexpr std::uint16_t kBox = palette::kDeepSlate;
constexpr std::uint16_t kLabel = 0xFE1F;
// Draw and the screen loop both get this place, so the clock is always repainted on the same spot
// and background.
constexpr kit::ClockPlace kClock{360, 12, palette::kWhite, kBand};

void DrawSetTemp() {
  // "---" has no glyphs in the numerals: the field is cleared first.
  LcdFillRect(28, 104, 116, 36, kBox);
  GuiDrawState.BackColor = kBox;
  GuiDrawBigNum36(28, 104, SetPointText(DeviceStatus.calidor.set_temp).text, palette::kOrangeRed);
}

void DrawAir() {
  const int air = ShownAirSpeed();
  // Uses the stored phase, so a redraw after a key leaves the blades where the animation had them.
  DrawFan(180, 180, CalidorFan, State().fan.phase, FanTint());
  char text[8];
  std::snprintf(text, sizeof text, "%d", air);
  // The number changes in width and starting point, so old digits would stay visible beside a
  // shorter one.
  LcdFillRect(36, 224, 96, 36, kBox);
  GuiDrawState.BackColor = kBox;
  GuiDrawBigNum36(U16(air < 9 ? 84 : (air < 99 ? 52 : 36)), 224, text, 0x061F);
  // The power text overlaps the air box, whose clearing would eat it.
  DrawPowerText(4, 246);
}

void DrawPresets() {
  const CalidorSettings& c = DeviceStatus.calidor;
  for (int i = 0; i < kCalidorPresetCount; ++i) {
    char label[8];
    std::snprintf(label, sizeof label, "M%d:", i + 1);
    kit::SetTextStyle(kFont8x16, kLabel, kBand);
    // Columns are 120 pixels apart. "M2:" starts at 136 and takes three 8-pixel cells, so its
    // value at 164 follows after a 4-pixel gap.
    GuiDrawString(U16(16 + 120 * i), 294, label);
    kit::SetTextStyle(kFont8x16, palette::kSilver, kBand);
    GuiDrawString(U16(44 + 120 * i), 294, PresetText(c.preset[i], false).text);
  }
}

void DrawLocks() {
  DrawLock(18, 64, DeviceStatus.calidor.temp_lock != 0, kBox);
  DrawLock(18, 184, DeviceStatus.calidor.air_lock != 0, kBox);
}

void DrawStandIcon() { DrawStand(170, 74); }

void DrawAcLine() {
  const CalidorReadings& r = SimReadings.calidor;
  char text[48];
  // The raw fan speed counts 1/125 m/s, so 300 prints as 2.40. load() takes the plain number out
  // of the shared reading, as a variadic call needs.
  std::snprintf(text, sizeof text, "AC:%3dv  AirSpeed:%3.2fm/s", r.ac_volts.load(), r.fan_speed_raw / 125.0);
  kit::SetTextStyle(kFont8x16, palette::kWhite, palette::kBlack);
  GuiDrawString(268, 252, text);
}

void DrawStatus() {
  const std::uint16_t tint = SimReadings.calidor.heat_state == 2 ? palette::kOrangeRed : 0x87F0;
  // Each call advances the blink count, so this belongs on a regular tick and not in a redraw
  // caused by a key.
  DrawStatusIcon(186, 130, State().blinks++, tint, palette::kBlack);
}

// The strips add up to 38 + 1 + 6 + 230 + 6 + 1 + 38 = 320 lines, so they repaint the whole panel
// without a clear beforehand. The boxes and labels go on top of them, and the values on top of
// those.
void DrawFrame() {
  LcdFillRect(0, 0, 480, 38, kBand);
  LcdHLine(0, 38, 480, 0x016A);
  LcdFillRect(0, 39, 480, 6, 0x0518);
  LcdFillRect(0, 45, 480, 230, palette::kBlack);
  LcdFillRect(0, 275, 480, 6, 0x0518);
  LcdHLine(0, 281, 480, 0x016A);
  LcdFillRect(0, 282, 480, 38, kBand);
  kit::SetTextStyle(kFont8x16, palette::kWhite, kBand);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(40, 12, Text(kTextSimpleTitle));
  kit::DrawSpeakerIcon(454, 12, {palette::kWhite, kBand, palette::kDarkRed});
  kit::SetTextStyle(kFont8x16, 0xC610, kBand);
  GuiDrawString(400, 294, Text(kTextConfigHint));
  kit::SetTextStyle(kFont8x16, kLabel, palette::kBlack);
  GuiDrawString(260, 184, Text(kTextExtTck));
  GuiDrawGrayImage(360, 184, CalidorArrow, 0xC620, palette::kBlack, 0);
  // Two lines above (291, 292) and two below (310, 311) leave y 294 to 309 free for the 16-pixel
  // preset text.
  for (int i = 0; i < kCalidorPresetCount; ++i) {
    const std::uint16_t x = U16(14 + 120 * i);
    LcdHLine(x, 291, 104, 0x2610);
    LcdHLine(x, 311, 104, 0x2610);
    LcdHLine(x, 292, 104, 0x2410);
    LcdHLine(x, 310, 104, 0x2410);
  }
  // The gradient lines take no colour argument; it is set in the draw state first.
  GuiDrawState.ForeColor = 0xC610;
  GuiDrawGradientLine(324, 144, 80, 0);
  GuiDrawGradientLine(284, 145, 160, 0);
  GuiDrawGradientLine(244, 146, 220, 0);
  GuiDrawGradientLine(244, 147, 220, 0);
  LcdFillRect(16, 60, 144, 88, kBox);
  LcdFillRect(16, 180, 144, 88, kBox);
  kit::SetTextStyle(kFont12x24, kLabel, kBox);
  GuiDrawState.HanziSize = 16;
  GuiDrawString(38, 68, Text(kTextSimpleTempSet));
  GuiDrawString(DeviceStatus.language == 0 ? 42 : 38, 188, Text(kTextSimpleFanSet));
  GuiDrawCircleQuadrant(14, 19, 9, 0x8110, 1);
  GuiDrawCircleQuadrant(14, 19, 8, 0xF91F, 1);
  GuiFillCircle(14, 19, 6, palette::kBlack);
}

void Draw() {
  // The panel is about to be painted over, so the record of what it shows no longer holds.
  State().drawn.Forget();
  DrawFrame();
  DrawSetTemp();
  DrawAir();
  DrawExternal(392, 180, palette::kBlack, State().drawn);
  // The result is not needed, as the power is drawn next anyway; the call brings the record up to
  // date for the comparison in Refresh.
  PowerChanged(State().drawn);
  DrawPowerText(4, 246);
  DrawMeasuredTemp(260, 74, State().drawn);
  kit::DrawClock(kClock);
  DrawPresets();
  DrawLocks();
  DrawStandIcon();
}

void Refresh(kit::Ticks ticks) {
  MainScreenState& s = State();
  // Tick is reached only on the 20 ms tick, so the other ticks do not speed up the fan.
  if (ticks.Has(kit::kTick20ms) && s.fan.Tick()) DrawFan(180, 180, CalidorFan, s.fan.phase, FanTint());
  if (ticks.Has(kit::kTick100ms) && PowerChanged(s.drawn)) DrawPowerText(4, 246);
  if (ticks.Has(kit::kTick500ms)) {
    DrawMeasuredTemp(260, 74, s.drawn);
    DrawExternal(392, 180, palette::kBlack, s.drawn);
    // Draw leaves out the mains line and the status icon; they first appear on this tick.
    DrawAcLine();
    DrawStatus();
  }
}

const MainScreenView kView{.locks_and_stand = true,
                           .draw_set_temp = DrawSetTemp,
                           .draw_air = DrawAir,
                           .draw_presets = DrawPresets,
                           .draw_locks = DrawLocks,
                           .draw_stand = DrawStandIcon};

int HandleKey(std::uint8_t key) { return HandleMainScreenKey(kView, key); }

}  // namespace

int SimpleScreen() {
  // The mask has to contain every period that Refresh tests.
  return kit::RunScreenLoop({.draw = Draw,
                             .ticks = kit::kTick20ms | kit::kTick100ms | kit::kTick500ms,
                             .refresh = Refresh,
                             .clock = kClock,
                             .handle_key = HandleKey});
}

}  // namespace calidor
