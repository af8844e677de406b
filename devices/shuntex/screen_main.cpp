#include <cstdint>

#include "devices/common/clock.h"
#include "devices/common/number_text.h"
#include "devices/common/regulation_indicator.h"
#include "devices/common/screen_loop.h"
#include "devices/common/speaker_icon.h"
#include "devices/common/text_style.h"
#include "devices/shuntex/images.h"
#include "devices/shuntex/screens.h"
#include "devices/shuntex/set_point_rules.h"
#include "devices/shuntex/status_message.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "gui_assets/numbers_images.h"
#include "gui_assets/shuntex_texts.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/key_queue.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace shuntex {

namespace {

using palette::kBlack;

constexpr std::uint16_t kBar = 0x39E7;  // header and footer
constexpr std::uint16_t kLabel = 0xF8F0;
constexpr std::uint16_t kSetVoltageInk = palette::kLightGrey;
constexpr std::uint16_t kSetCurrentInk = 0x0618;
constexpr std::uint16_t kSetPointTouched = 100;

constexpr std::uint16_t kVoltageRowY = 64;
constexpr std::uint16_t kCurrentRowY = 148;

const std::uint8_t* const kStatusFrames[] = {ShuntexStatus0, ShuntexStatus1, ShuntexStatus2};

// Screen state of the task thread; it outlives a visit to the menu.
struct MainState {
  int icon_phase = 0;
  kit::RegulationIndicator regulation;
};
MainState state;

bool EditingCurrent() { return DeviceStatus.shuntex.edit_target != 0; }

void DrawStatusIcon() {
  LcdFillRect(2, 4, 32, 16, kBar);
  GuiDrawGrayImage(2, 4, kStatusFrames[state.icon_phase], palette::kOrangeRed, kBar, 0);
}

void DrawMeasured() {
  kit::SetTextStyle(kFont8x16, palette::kWhite, kBlack);
  GuiDrawBigNum45(148, 50, kit::Milli3(SimReadings.sense_millivolts, "V").text, palette::kWhite);
  GuiDrawBigNum45(148, 142, kit::Milli3(SimReadings.sense_milliamps, "A").text, palette::kCyan);
}

void DrawSetVoltage() {
  kit::SetTextStyle(kFont8x16, kSetVoltageInk, kBlack);
  GuiDrawNumStrip20(8, 84, kit::Milli3(DeviceStatus.set_millivolts, "V").text, NumStrip20, kSetVoltageInk);
}

void DrawSetCurrent() {
  kit::SetTextStyle(kFont8x16, kSetCurrentInk, kBlack);
  GuiDrawNumStrip20(8, 168, kit::Milli3(DeviceStatus.set_milliamps, "A").text, NumStrip20, kSetCurrentInk);
}

void DrawEditMarker() {
  const bool current = EditingCurrent();
  LcdFillRect(10, current ? kVoltageRowY : kCurrentRowY, 16, 16, kBlack);
  GuiDrawGrayImage(10, current ? kCurrentRowY : kVoltageRowY, ShuntexEditMarker, palette::kOrangeRed, kBlack, 0);
}

void DrawLabels() {
  kit::SetTextStyle(kFont8x16, kLabel, kBlack);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(28, kVoltageRowY, Text(kTextVoltageLabel));
  GuiDrawString(28, kCurrentRowY, Text(kTextCurrentLabel));
}

// A light sky blue: the pure blue all but vanished on the dark footer.
constexpr kit::ClockPlace kClock{2, 220, 0x7E7F, kBar};

void DrawFrame() {
  LcdFillRect(0, 0, 320, 26, kBar);
  LcdHLine(0, 26, 320, palette::kDeepSlate);
  LcdFillRect(0, 27, 320, 6, palette::kLightGrey);
  kit::SetTextStyle(kFont10x20, palette::kGreen, kBar);
  GuiDrawState.HanziSize = 12;
  GuiDrawString(40, 3, Text(kTextTitle));
  LcdFillRect(0, 33, 320, 174, kBlack);
  LcdFillRect(0, 207, 320, 6, palette::kLightGrey);
  LcdHLine(0, 213, 320, palette::kDeepSlate);
  LcdFillRect(0, 214, 320, 26, kBar);
  LcdHLine(35, 119, 250, 0x79E2);
  LcdHLine(35, 120, 250, 0xFBE4);
  LcdHLine(35, 121, 250, 0x79E2);
  DrawStatusIcon();
  kit::DrawSpeakerIcon(300, 4, {.tint = 0xF91F, .back = kBar, .cross = palette::kDarkRed});
  DrawMeasured();
  DrawSetVoltage();
  DrawSetCurrent();
  DrawLabels();
  DrawEditMarker();
  // With the frame, not a second later.
  kit::DrawClock(kClock);
  // The body was just cleared: CC/CV goes up again on the next 200 ms tick
  // even when the mode is the one drawn before the menu.
  state.regulation.Forget();
}

void Refresh(kit::Ticks ticks) {
  if (ticks.Has(kit::kTick200ms)) {
    DrawMeasured();
    // The alarm restarts the blink on every tick while it lasts, so its
    // text blinks out only once the alarm has gone.
    if (SimReadings.shuntex.short_alarm != 0) {
      ShowStatusMessage(kMessageShortAlarm);
    } else {
      RunStatusMessage();
    }
    state.regulation.Draw(SimReadings.sense_milliamps, DeviceStatus.set_milliamps,
                          {.icon_x = 32, .icon_y = 36, .text_x = 56, .text_y = 38, .back = kBlack});
  }
  if (ticks.Has(kit::kTick500ms)) {
    state.icon_phase = (state.icon_phase + 1) % 3;
    DrawStatusIcon();
  }
}

void ToggleEditTarget() {
  const bool current = !EditingCurrent();
  DeviceStatus.shuntex.edit_target = current ? 1 : 0;
  ShowStatusMessage(current ? kMessageAdjustCurrent : kMessageAdjustVoltage);
  DrawEditMarker();
}

// One step of 100 mV or 100 mA, and one more for each further click of the
// same arc already waiting: a fast turn goes further.
std::uint32_t TurnStep(std::uint8_t key) { return 100u * (1u + KeyQueueRepeatCount(key)); }

void Turn(bool up, std::uint32_t step) {
  const bool current = EditingCurrent();
  const SetPointChange change =
      current ? (up ? RaiseCurrent(step) : LowerCurrent(step)) : (up ? RaiseVoltage(step) : LowerVoltage(step));
  if (change.current_lowered) DrawSetCurrent();
  if (change.message != kMessageNone) ShowStatusMessage(change.message);
  if (change.refused) {
    DeviceBeep(200, 200, 1);
    return;
  }
  if (current) {
    DrawSetCurrent();
  } else {
    DrawSetVoltage();
  }
}

int HandleKey(std::uint8_t key) {
  switch (key) {
    case KEY_FUN1:
      ToggleEditTarget();
      DeviceStatus.setpoint_touched = kSetPointTouched;
      break;
    case KEY_FUN1_LONG: DeviceBeep(200, 100, 3); return 0;
    case KEY_FUN3:
      Turn(true, TurnStep(KEY_FUN3));
      DeviceStatus.setpoint_touched = kSetPointTouched;
      break;
    case KEY_FUN4:
      Turn(false, TurnStep(KEY_FUN4));
      DeviceStatus.setpoint_touched = kSetPointTouched;
      break;
    default: break;
  }
  return kit::kStayOnScreen;
}

}  // namespace

int MainScreen() {
  return kit::RunScreenLoop({
      .draw = DrawFrame,
      .ticks = kit::kTick200ms | kit::kTick500ms,
      .refresh = Refresh,
      .clock = kClock,
      .handle_key = HandleKey,
      // A long press also queues further hold codes and its release while
      // the menu's 1.5 s beep runs: none of them belongs to this screen.
      .drain_keys_on_entry = true,
  });
}

void ResetMainScreenState() {
  state = MainState{};
  ForgetStatusMessage();
}

}  // namespace shuntex
