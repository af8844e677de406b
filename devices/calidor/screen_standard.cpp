/*
 * Runs the main screen built around a temperature dial, with curved bars for heater and air at its
 * sides and the readings and presets in a footer. Draw first discards all records of what is on
 * the panel, then paints the fixed parts and the values over them. Refresh moves the fan at 20 ms,
 * the flames and changed power at 100 ms, and the readings at 500 ms. Settings changed by keys are
 * redrawn through kView, and StandardState holds the animation counters and the state of each dial
 * dot.
 */
#include <cstdio>

#include "devices/calidor/curved_bar.h"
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
#include "gui/meters.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "gui_assets/calidor_texts.h"
#include "gui_assets/numbers_images.h"
#include "runtime/device_status.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace calidor {

namespace {

MainScreenState& State() { return StandardState; }

constexpr std::uint16_t kCx = 240;
constexpr std::uint16_t kCy = 168;
constexpr std::uint16_t kFooter = palette::kGrey;
constexpr std::uint16_t kBottomBar = palette::kSlate;
constexpr kit::ClockPlace kClock{380, 9, palette::kBlue, palette::kGrey};
// One dot for each 10 degrees of temperature from 0 to 500, both ends included.
constexpr int kDots = 51;

// Dot i stands at 215 - 5i degrees down to 0, then on from 355 to 325.
std::uint16_t DotAngle(int i) { return U16(i <= 43 ? 215 - 5 * i : 355 - 5 * (i - 44)); }

void DrawDialDots() {
  const int temp = SimReadings.air_temp;
  // A reading of 275 lights dots 1 to 27. Readings above 500 count as 500 and light up to dot 50;
  // below 10 none is lit. Dot 0 stays grey at any temperature.
  const int lit = (temp < 500 ? temp : 500) / 10;
  for (int i = 0; i < kDots; ++i) {
    const std::uint8_t on = i >= 1 && i <= lit ? 1 : 0;
    // Only dots whose state differs from the recorded one are drawn, so a small temperature change
    // costs a few dots and not the whole dial.
    if (State().dots[i] == on) continue;
    State().dots[i] = on;
    GuiDrawDialDot(kCx, kCy, 140, DotAngle(i), on ? palette::kRed : palette::kGrey);
  }
}

void DrawSetTemp() {
  // "---" has no glyphs in the digit strip: the field is cleared first.
  LcdFillRect(152, 268, 74, 29, kFooter);
  GuiDrawState.BackColor = kFooter;
  GuiDrawNumStrip20(152, 268, SetPointText(DeviceStatus.calidor.set_temp).text, NumStrip20, 0xFFF0);
}

void DrawAir() {
  const int air = ShownAirSpeed();
  DrawFan(428, 40, CalidorFan, State().fan.phase, FanTint());
  char text[16];
  // Padding keeps the text at four characters up to 100%, so it overwrites the previous one and
  // needs no clearing, unlike the air box of the simple screen.
  std::snprintf(text, sizeof text, "%3d%%", air);
  kit::SetTextStyle(kFont12x24, palette::kWhite, palette::kBlack);
  GuiDrawString(430, 246, text);
  DrawCurvedBar(BarSide::kRight, air);
}

void DrawPower() {
  // The heater level counts in steps of 4 %: level 10 fills the bar to 40 and the panel's highest
  // input, 25, to 100.
  DrawCurvedBar(BarSide::kLeft, SimReadings.calidor.heater_level * 4);
  DrawPowerText(4, 246);
}

void DrawPresets() {
  const CalidorSettings& c = DeviceStatus.calidor;
  for (int i = 0; i < kCalidorPresetCount; ++i) {
    char label[8];
    std::snprintf(label, sizeof label, "M%d:", i + 1);
    kit::SetTextStyle(kFont6x12, palette::kLightGrey, kBottomBar);
    GuiDrawString(U16(16 + 120 * i), 304, label);
    kit::SetTextStyle(kFont6x12, palette::kSilver, kBottomBar);
    // "M1:" takes three 6-pixel cells from x 16, which leaves two pixels before the value at 36.
    GuiDrawString(U16(36 + 120 * i), 304, PresetText(c.preset[i], false).text);
  }
}

void DrawLocks() {
  DrawLock(4, 212, DeviceStatus.calidor.temp_lock != 0, palette::kBlack);
  DrawLock(460, 212, DeviceStatus.calidor.air_lock != 0, palette::kBlack);
}

void DrawStandIcon() { DrawStand(208, 60); }

void DrawTemperature() {
  DrawDialDots();
  DrawMeasuredTemp(136, 128, State().drawn);
}

void DrawExternalItem() { DrawExternal(252, 268, kFooter, State().drawn); }

void DrawAcLine() {
  const CalidorReadings& r = SimReadings.calidor;
  char text[48];
  std::snprintf(text, sizeof text, "AC:%3dv       Fan:%3.2fm/s", r.ac_volts.load(), r.fan_speed_raw / 125.0);
  kit::SetTextStyle(kFont8x16, 0xC610, palette::kBlack);
  GuiDrawString(142, 208, text);
}

// The ring spans the same angles as the dots, from 215 degrees at the lower left over the top to
// -35, which is 325, at the lower right. The dots run at radius 140, inside it. A change to the
// span here needs the same change in DotAngle.
void DrawDialRing() {
  GuiDrawArcAA(kCx, kCy, 150, U16(-35), 40, palette::kGrey, 5);
  GuiDrawArcAA(kCx, kCy, 150, 140, 215, palette::kGrey, 5);
  GuiDrawArcAA(kCx, kCy, 150, 40, 140, palette::kGrey, 6);
  GuiDrawArcAA(kCx, kCy, 154, 65, 115, palette::kSilver, 6);
  struct Mark {
    std::uint16_t x, y;
    const char* text;
  };
  // A hundred degrees is ten dots, or 50 degrees of arc, so the marks follow the dial from lower
  // left to lower right.
  static constexpr Mark kMarks[] = {{137, 243, "0"},  {112, 131, "100"}, {185, 47, "200"},
                                    {282, 47, "300"}, {350, 131, "400"}, {328, 243, "500"}};
  kit::SetTextStyle(kFont6x12, palette::kSilver, palette::kBlack);
  for (const Mark& m : kMarks) GuiDrawString(m.x, m.y, m.text);
}

void DrawFooter() {
  LcdFillRect(0, 276, 480, 24, kFooter);
  // The strip's middle rises in a slope to carry the two readings.
  for (int i = 0; i < 16; ++i) LcdHLine(U16(140 + i), U16(276 - i), U16(200 - 2 * i), kFooter);
  // The edge lines follow the slope one pixel above the fill: the left side runs from (140, 275)
  // up to (155, 260), the right side mirrors it. Light on the left and dark on the right make the
  // strip look raised.
  GuiDrawLine(140, 275, 155, 260, palette::kLightGrey);
  LcdHLine(156, 260, 14, palette::kLightGrey);
  GuiDrawLine(324, 260, 339, 275, palette::kDarkGrey);
  LcdHLine(310, 260, 14, palette::kDarkGrey);
  LcdFillRect(0, 300, 480, 20, kBottomBar);
  kit::SetTextStyle(kFont8x16, palette::kBlack, kFooter);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(16, 280, Text(kTextTempSet));
  GuiDrawString(400, 280, Text(kTextExtTck));
  GuiDrawGrayImage(90, 280, CalidorArrow, 0xC620, kFooter, 0);
  GuiDrawGrayImage(374, 280, CalidorArrow, 0x0638, kFooter, 2);
}

void DrawHeader() {
  LcdFillRect(0, 0, 480, 3, palette::kSilver);
  LcdHLine(0, 3, 480, palette::kDarkGrey);
  LcdFillRect(0, 4, 480, 14, palette::kGrey);
  static constexpr std::uint16_t kBand[15] = {224, 216, 211, 206, 202, 199, 195, 192,
                                              190, 188, 188, 185, 181, 179, 177};
  for (int i = 0; i < 15; ++i) {
    // The last five lines form the lower border: one dark, then four light.
    const std::uint16_t color = i < 10 ? palette::kGrey : (i == 10 ? palette::kDarkGrey : palette::kLightGrey);
    LcdHLine(0, U16(18 + i), kBand[i], color);
    LcdHLine(U16(480 - kBand[i]), U16(18 + i), kBand[i], color);
  }
  kit::DrawSpeakerIcon(454, 8, {palette::kWhite, palette::kGrey, palette::kDarkRed});
}

void Draw() {
  MainScreenState& s = State();
  s.drawn.Forget();
  // The clear below removes any flame, and DrawFlames relies on this flag to know whether
  // something is left to erase.
  s.flame_shown = false;
  // 0xFF matches neither the lit nor the unlit state, so DrawDialDots draws all the dots again on
  // the cleared panel.
  for (std::uint8_t& dot : s.dots) dot = 0xFF;
  LcdFillRect(0, 0, 480, 287, palette::kBlack);
  DrawDialRing();
  DrawFooter();
  DrawHeader();
  DrawDialDots();
  DrawSetTemp();
  DrawAir();
  DrawExternalItem();
  // Updates the record only; DrawPower follows whatever the result.
  PowerChanged(s.drawn);
  DrawPower();
  DrawTemperature();
  kit::DrawClock(kClock);
  DrawPresets();
  DrawLocks();
  DrawStandIcon();
  kit::SetTextStyle(kFont8x16, 0xC610, kBottomBar);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(400, 302, Text(kTextConfigHint));
  GuiDrawState.ForeColor = 0xC610;
  GuiDrawGradientLine(200, 198, 80, 0);
  GuiDrawGradientLine(160, 199, 160, 0);
  GuiDrawGradientLine(120, 200, 240, 0);
  GuiDrawGradientLine(120, 201, 240, 0);
  GuiDrawGrayImage(12, 44, CalidorFlag, palette::kSilver, palette::kBlack, 0);
}

void DrawFlames() {
  static const std::uint8_t* const kFrames[4] = {CalidorFlame0, CalidorFlame1, CalidorFlame2, CalidorFlame3};
  MainScreenState& s = State();
  // The flames need both hot air above 100 degrees and a running fan.
  const bool burning = SimReadings.air_temp > 100 && SimReadings.calidor.fan_duty != 0;
  if (!burning && !s.flame_shown) return;  // cleared already
  // Clears the area of both pictures before each frame and also when burning ends; that last clear
  // turns flame_shown off, so later calls return early.
  LcdFillRect(40, 40, 56, 36, palette::kBlack);
  s.flame_shown = burning;
  if (!burning) return;
  // Steps through the four frames, one for each 100 ms tick, so a cycle takes 400 ms.
  const std::uint8_t* frame = kFrames[s.flames++ % 4];
  GuiDrawGrayImage(40, 40, frame, 0xC104, palette::kBlack, 0);
  GuiDrawGrayImage(40, 58, frame, 0xC104, palette::kBlack, 1);
}

void Refresh(kit::Ticks ticks) {
  MainScreenState& s = State();
  if (ticks.Has(kit::kTick20ms) && s.fan.Tick()) DrawFan(428, 40, CalidorFan, s.fan.phase, FanTint());
  if (ticks.Has(kit::kTick100ms)) {
    DrawFlames();
    if (PowerChanged(s.drawn)) DrawPower();
  }
  if (ticks.Has(kit::kTick500ms)) {
    // Draws the dial and the digits together, so the two agree to within one reading.
    DrawTemperature();
    DrawExternalItem();
    DrawAcLine();
    DrawStatusIcon(8, 8, s.blinks++, palette::kOrangeRed, palette::kGrey);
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

int StandardScreen() {
  return kit::RunScreenLoop({.draw = Draw,
                             .ticks = kit::kTick20ms | kit::kTick100ms | kit::kTick500ms,
                             .refresh = Refresh,
                             .clock = kClock,
                             .handle_key = HandleKey});
}

}  // namespace calidor
