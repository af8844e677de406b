#include <cstdio>

#include "devices/clipora/choices.h"
#include "devices/clipora/curves.h"
#include "devices/clipora/half_meter.h"
#include "devices/clipora/history.h"
#include "devices/clipora/images.h"
#include "devices/clipora/screens.h"
#include "devices/clipora/status_icons.h"
#include "devices/common/screen_loop.h"
#include "devices/common/speaker_icon.h"
#include "devices/common/text_style.h"
#include "devices/needle_tables/needle_tables.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "gui_assets/numbers_images.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_holds.h"
#include "runtime/sim_readings.h"

namespace clipora {

namespace {

constexpr std::uint16_t kDemoMillivolts = 4000;
constexpr std::uint16_t kDemoStep = 10;
constexpr std::int16_t kDemoTemp = 26;

// The demonstration sweep: 0 upwards, back to 0 once past full scale.
std::uint16_t demo_milliamps = 0;

std::uint16_t Back() { return DeviceStatus.clipora.background_color; }

void DrawClockWithColon() {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", DeviceStatus.clock_hour.load(), DeviceStatus.clock_minute.load());
  kit::SetTextStyle(kFont8x16, palette::kWhite, palette::kBlack);
  GuiDrawString(170, 4, text);
}

void DrawSeparators() {
  GuiDrawState.ForeColor = palette::kLightGrey;
  GuiDrawGradientLine(0, 153, 240, 0);
  GuiDrawGradientLine(0, 156, 240, 0);
}

void DrawReadings(std::uint16_t millivolts, std::uint16_t milliamps);

// The frame shows the readings at once: the sweep steps only on the 100 ms
// tick, and the first frame must not wait for it.
void Draw() {
  const std::uint8_t scale = MeterScale();
  LcdFillRect(0, 0, 240, 320, palette::kBlack);
  kit::DrawSpeakerIcon(222, 3, {.tint = palette::kWhite, .back = palette::kBlack, .cross = 0xC100});
  GuiDrawGrayImage(0, 3, ClipHeaderGlyph, 0x23E4, palette::kBlack, 0);
  kit::SetTextStyle(kFont8x16, palette::kWhite, Back());
  GuiDrawString(34, 4, "18.2V");
  DrawHalfMeter(scale);
  DrawSeparators();
  DrawClockWithColon();
  DrawCurveArea(scale);
  DrawStandardStatusIcons();
  DrawReadings(HeldOr(SimReadings.clipora.clip_millivolts, kDemoMillivolts),
               HeldOr(SimReadings.clipora.clip_milliamps, demo_milliamps));
}

std::uint16_t NextDemoCurrent(std::uint8_t scale) {
  const int next = demo_milliamps + kDemoStep;
  return static_cast<std::uint16_t>(next > FullScale(scale) ? 0 : next);
}

void DrawReadings(std::uint16_t millivolts, std::uint16_t milliamps) {
  char text[16];
  GuiDrawState.BackColor = palette::kBlack;
  std::snprintf(text, sizeof text, "%4.3fV", millivolts / 1000.0);
  GuiDrawNumStrip20(2, 166, text, NumStrip20, palette::kWhite);
  std::snprintf(text, sizeof text, "%2d^", SimWrite(SimReadings.clipora.clip_temp, kDemoTemp));
  kit::SetTextStyle(kFont8x16, palette::kWhite, Back());
  GuiDrawString(4, 24, text);
  std::snprintf(text, sizeof text, "%4.3fA", milliamps / 1000.0);
  GuiDrawState.BackColor = palette::kBlack;
  GuiDrawNumStrip20(132, 166, text, NumStrip20, 0xF882);
}

// One step of the sweep on every 100 ms tick: a new sample into the
// readings and the rings, its figures, the needle and the curves. Stepping
// on the tick rather than on every turn keeps the sweep's pace and the
// page's load independent of how fast frames are shown.
void Refresh(kit::Ticks taken) {
  if (!taken.Has(kit::kTick100ms)) return;
  const std::uint8_t scale = MeterScale();
  demo_milliamps = NextDemoCurrent(scale);
  // A sample the simulation holds takes the place of the sweep's.
  const std::uint16_t millivolts = SimWrite(SimReadings.clipora.clip_millivolts, kDemoMillivolts);
  const std::uint16_t milliamps = SimWrite(SimReadings.clipora.clip_milliamps, demo_milliamps);
  AppendClipSample(millivolts, milliamps);
  DrawReadings(millivolts, milliamps);
  MoveHalfMeterNeedle(milliamps, scale);
  RedrawCurves(scale);
}

int HandleKey(std::uint8_t key) {
  switch (key) {
    case KEY_FUN1: {
      const int next = IconSet() + 1;
      DeviceStatus.clipora.icon_set = static_cast<std::uint16_t>(next < kIconSets ? next : 0);
      DrawStandardIconPair();
      return kit::kStayOnScreen;
    }
    case KEY_FUN1_LONG: return 0;
    default: return kit::kStayOnScreen;
  }
}

}  // namespace

int StandardScreen() {
  WriteCliporaNeedleTables();
  // The 200 ms flag is taken only to clear it.
  return kit::RunScreenLoop(
      {.draw = Draw,
       .ticks = kit::kTick100ms | kit::kTick200ms,
       .refresh = Refresh,
       .clock = kit::ClockPlace{170, 4, palette::kWhite, palette::kBlack, kit::ClockFormat::kBlinkingMinutes},
       .handle_key = HandleKey,
       .drain_keys_on_entry = true});
}

void ResetStandardState() { demo_milliamps = 0; }

}  // namespace clipora
