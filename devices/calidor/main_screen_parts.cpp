/*
 * Draws the pieces that main screens have in common, from the live readings and the settings. Each
 * screen passes in its own DrawnReadings, and a piece that uses it compares a packed key with the
 * one last drawn, then returns early when they match. The other pieces draw whenever they are
 * called, so their callers decide when that is needed. FanAnimation advances the phase that
 * DrawFan turns into a picture.
 */
#include "devices/calidor/main_screen_parts.h"

#include <cstdio>

#include "devices/calidor/field_text.h"
#include "devices/calidor/images.h"
#include "devices/common/text_style.h"
#include "gui/coord.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "gui_assets/numbers_images.h"
#include "runtime/device_status.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace calidor {

namespace {

// A reading with the state that stands in for it, as one cache key.
std::uint32_t ReadingKey(std::int16_t value, bool replaced) {
  // The cast to 16 bits stops a negative reading from spreading its sign into bit 16, which
  // carries the state: -1 gives 0xFFFF, and 0x1FFFF when replaced.
  return (replaced ? 0x10000u : 0u) | static_cast<std::uint16_t>(value);
}

// The number of ticks per phase step: at 20 ms a tick, a duty of 50 moves the fan every 60 ms, and
// one of 80 or more every 20 ms.
int FanDivisor(std::uint16_t duty) {
  if (duty < 20) return 5;
  if (duty < 40) return 4;
  if (duty < 60) return 3;
  if (duty < 80) return 2;
  return 1;
}

constexpr int kTempBoxWidth = 208;
constexpr int kTempBoxHeight = 59;
constexpr int kDigitWidth = 52;

}  // namespace

bool FanAnimation::Tick() {
  ++ticks;
  if (ticks % FanDivisor(SimReadings.calidor.fan_duty) != 0) return false;
  phase = (phase + 1) % 3;
  return true;
}

void DrawFan(std::uint16_t x, std::uint16_t y, const std::uint8_t* icon, int phase, std::uint16_t tint) {
  static constexpr std::uint8_t kOrient[3] = {0, 1, 5};
  // Nothing is erased here, so the picture drawn last stays in place while the air is off.
  if (SimReadings.calidor.fan_speed_raw == 0) return;
  GuiDrawGrayImage(x, y, icon, tint, palette::kBlack, kOrient[phase % 3]);
}

std::uint16_t FanTint() { return SimReadings.calidor.fan_highlight != 0 ? 0xA534 : 0x0418; }

void DrawMeasuredTemp(std::uint16_t base_x, std::uint16_t y, DrawnReadings& drawn) {
  const CalidorReadings& r = SimReadings.calidor;
  const std::int16_t temp = SimReadings.air_temp;
  const bool fault = r.sensor_fault != 0;
  // Changed has to see the fault as well as the value; otherwise a sensor that fails at a steady
  // reading would leave the old number standing.
  if (!drawn.Changed(Drawn::kAirTemp, ReadingKey(temp, fault))) return;
  if (fault) {
    LcdFillRect(base_x, y, kTempBoxWidth, kTempBoxHeight, palette::kBlack);
    GuiDrawGrayImage(base_x, y, CalidorWarning, palette::kYellow, palette::kBlack, 0);
    GuiDrawGrayImage(U16(base_x + 32), y, CalidorWarning, palette::kYellow, palette::kBlack, 2);
    return;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%dC", static_cast<int>(temp));
  GuiDrawState.BackColor = palette::kBlack;
  if (temp >= 100) {
    // Three digits and the unit fill the whole box.
    const bool hot = temp > DeviceStatus.calidor.set_temp + 20;
    GuiDrawBigNum59(base_x, y, text, hot ? 0xFEFB : palette::kWhite);
    return;
  }
  // Shorter numbers leave part of the box untouched, so the remains of a wider number or of the
  // warning signs are cleared first.
  LcdFillRect(base_x, y, kTempBoxWidth, kTempBoxHeight, palette::kBlack);
  // Centres the text in the 208-pixel box: "85C" takes 156 pixels and moves in by 26, "5C" takes
  // 104 and moves in by 52.
  const int shift = temp >= 10 ? kDigitWidth / 2 : kDigitWidth;
  GuiDrawBigNum59(U16(base_x + shift), y, text, palette::kWhite);
}

void DrawExternal(std::uint16_t x, std::uint16_t y, std::uint16_t back, DrawnReadings& drawn) {
  const std::int16_t temp = SimReadings.ext_temp;
  const bool absent = SimReadings.calidor.ext_absent != 0;
  if (!drawn.Changed(Drawn::kExtTemp, ReadingKey(temp, absent))) return;
  if (absent) {
    LcdFillRect(x, y, 76, 29, back);
    return;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%3dC", static_cast<int>(temp));
  GuiDrawState.BackColor = back;
  GuiDrawNumStrip20(x, y, text, NumStrip20, 0x87FF);
}

int ShownAirSpeed() {
  // A reference, so the repair reaches the stored setting and not just the number shown.
  auto& air = DeviceStatus.calidor.air_speed;
  if (air < 0 || air > 100) air = 50;
  return air;
}

void DrawPowerText(std::uint16_t x, std::uint16_t y) {
  const CalidorReadings& r = SimReadings.calidor;
  kit::SetTextStyle(kFont12x24, palette::kWhite, palette::kBlack);
  GuiDrawString(x, y, PowerText(r.heater_level, r.ac_volts).text);
}

bool PowerChanged(DrawnReadings& drawn) {
  const CalidorReadings& r = SimReadings.calidor;
  // The step fills the upper 16 bits and the volts the lower 16, so a change in either gives a new
  // key.
  return drawn.Changed(Drawn::kPower, (std::uint32_t{r.heater_level} << 16) | r.ac_volts);
}

void DrawLock(std::uint16_t x, std::uint16_t y, bool locked, std::uint16_t back) {
  if (locked) {
    GuiDrawGrayImage(x, y, LockIcon, 0xC600, back, 0);
  } else {
    LcdFillRect(x, y, 16, 28, back);
  }
}

void DrawStand(std::uint16_t x, std::uint16_t y) {
  if (SimReadings.calidor.in_stand != 0) {
    GuiDrawGrayImage(x, y, CalidorStand, palette::kLightGrey, palette::kBlack, 0);
  } else {
    LcdFillRect(x, y, 64, 50, palette::kBlack);
  }
}

void DrawStatusIcon(std::uint16_t x, std::uint16_t y, int count, std::uint16_t tint, std::uint16_t back) {
  static const std::uint8_t* const kFrames[3] = {CalidorBlinkA, CalidorBlinkB, CalidorBlinkC};
  // The cell is cleared before each frame, so no part of the previous one shows beside the new
  // one.
  LcdFillRect(x, y, 32, 16, back);
  GuiDrawGrayImage(x, y, kFrames[count % 3], tint, back, 0);
}

}  // namespace calidor
