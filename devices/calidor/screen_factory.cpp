/*
 * Paints the calibration page and turns knob and key events into calls on the shared Factory
 * state. Draw lays out the whole page, Refresh renews the live columns on the 500 ms tick, and the
 * key handler repaints just the parts an event touches. Until the access code is accepted both
 * knobs edit the code; after that one picks a row and the other steps its adjustment. Across a row
 * stand the raw reading, the adjustment and the displayed value.
 */
#include <cstdio>
#include <cstring>

#include "devices/calidor/factory_adjust.h"
#include "devices/calidor/main_screen_keys.h"
#include "devices/calidor/screens.h"
#include "devices/common/screen_loop.h"
#include "devices/common/text_style.h"
#include "gui/coord.h"
#include "gui/fonts.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "gui_assets/calidor_texts.h"
#include "runtime/device_init.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace calidor {

namespace {

// Rows 0, 1 and 2 put their text at y 150, 180 and 210; the 22-pixel frames in DrawFrames start
// four pixels higher to enclose it.
std::uint16_t RowY(int row) { return U16(150 + 30 * row); }

constexpr std::uint16_t kAdjustInk = 0x27E4;

void PutText(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t ink, FontId font = kFont8x16) {
  kit::SetTextStyle(font, ink, palette::kBlack);
  GuiDrawString(x, y, text);
}

// Temperatures in C, the mains in V.
void Value(std::uint16_t x, int row, int value, std::uint16_t ink) {
  // The number is padded to three places, so 95 drawn after 120 covers the old hundreds digit with
  // a blank and the field needs no clearing.
  char text[16];
  std::snprintf(text, sizeof text, row == kRowMains ? "%3dV" : "%3dC", value);
  PutText(x, RowY(row), text, ink);
}

void DrawCodes() {
  // The ink carries the lock state, which is why PressKnob draws the codes again after unlocking.
  const std::uint16_t ink = Factory.unlocked ? palette::kGreen : palette::kWhite;
  char text[8];
  for (int i = 0; i < 2; ++i) {
    std::snprintf(text, sizeof text, "%02d", Factory.code[i]);
    PutText(U16(200 + 100 * i), 80, text, ink);
  }
}

// Draws every frame, the unselected ones in the background colour, which erases the former
// selection without having to remember it.
void DrawFrames() {
  for (int row = 0; row < kFactoryRows; ++row) {
    GuiDrawRect(24, U16(146 + 30 * row), 430, 22, row == Factory.row ? palette::kRed : palette::kBlack);
  }
}

void DrawAdjust(int row) { Value(300, row, Factory.adjust[row], kAdjustInk); }

void DrawLiveColumns() {
  const RawReadings raw = TakeRawReadings();
  // The order must match raw.value, Factory.adjust and the row titles, because one row index
  // addresses them all.
  const int shown[kFactoryRows] = {SimReadings.ext_temp, SimReadings.air_temp, SimReadings.calidor.ac_volts};
  for (int row = 0; row < kFactoryRows; ++row) {
    Value(200, row, raw.value[row], palette::kRed);
    Value(400, row, shown[row], palette::kWhite);
  }
}

// Messages differ in length: the line is cleared before each.
void ShowMessage(TextId id, std::uint16_t ink) {
  LcdFillRect(24, 258, 456, 16, palette::kBlack);
  PutText(24, 258, Text(id), ink);
  // Starts the message's time; Refresh wipes the line once MessageTick returns true.
  StartMessage();
}

void Draw() {
  // Comes before the drawing because the codes and adjustments below are read from Factory.
  EnterFactory(TakeRawReadings());
  LcdFillRect(0, 0, 480, 320, palette::kBlack);
  const char* title = Text(kTextFactoryTitle);
  // Centres by byte count in 12-pixel cells: a title of 10 bytes is 120 pixels wide and starts at
  // x 180.
  PutText(U16((480 - 12 * static_cast<int>(std::strlen(title))) / 2), 20, title, palette::kRed, kFont12x24);
  LcdFillRect(80, 48, 320, 2, 0x0010);
  LcdFillRect(80, 50, 320, 2, palette::kCharcoal);
  PutText(30, 80, Text(kTextAccessCode), palette::kYellow);
  DrawCodes();
  for (int row = 0; row < kFactoryRows; ++row) PutText(30, RowY(row), Text(kTextFactoryRows + row), palette::kWhite);
  PutText(200, 120, Text(kTextRawHead), palette::kWhite);
  PutText(300, 120, Text(kTextAdjustHead), palette::kWhite);
  PutText(400, 120, Text(kTextDisplayHead), palette::kWhite);
  PutText(20, 290, Text(kTextSave), palette::kCyan, kFont12x24);
  PutText(412, 290, Text(kTextExit), palette::kCyan, kFont12x24);
  for (int row = 0; row < kFactoryRows; ++row) DrawAdjust(row);
  DrawLiveColumns();
}

void Refresh(kit::Ticks ticks) {
  if (!ticks.Has(kit::kTick500ms)) return;
  DrawLiveColumns();
  if (MessageTick()) LcdFillRect(24, 258, 456, 16, palette::kBlack);
}

void Turn(int knob, int direction) {
  if (!Factory.unlocked) {
    TurnCodeField(knob, direction);
    DrawCodes();
    return;
  }
  if (knob == 0) {
    SelectRow(direction);
    DrawFrames();
  } else if (StepAdjust(direction)) {
    DrawAdjust(Factory.row);
  }
}

void PressKnob() {
  if (!TryUnlock()) {
    DeviceBeep(100, 100, 1);
    return;
  }
  DrawCodes();
  DrawFrames();
}

void Save() {
  // Takes new raw readings at the key press, which can differ from the column drawn at the last
  // tick.
  switch (SaveCalibration(TakeRawReadings())) {
    case SaveResult::kLocked:
      DeviceBeep(100, 100, 1);
      ShowMessage(kTextCodeError, palette::kYellow);
      break;
    case SaveResult::kSaved: ShowMessage(kTextCaliOkay, palette::kGreen); break;
    case SaveResult::kOutOfTolerance:
      DeviceBeep(100, 100, 2);
      ShowMessage(kTextCaliError, palette::kYellow);
      break;
  }
}

// Ends the loop and becomes the result of FactoryScreen.
constexpr int kLeave = 1;

int HandleKey(std::uint8_t key) {
  switch (key) {
    case KEY_KNOB1_RIGHT: Turn(0, +1); break;
    case KEY_KNOB1_LEFT: Turn(0, -1); break;
    case KEY_KNOB2_RIGHT: Turn(1, +1); break;
    case KEY_KNOB2_LEFT: Turn(1, -1); break;
    case KEY_KNOB1_PRESS:
    case KEY_KNOB1_LONG:
    case KEY_KNOB2_PRESS:
    case KEY_KNOB2_LONG: PressKnob(); break;
    case KEY_FUN1:
    case KEY_FUN1_LONG: Save(); break;
    case KEY_FUN4:
    case KEY_FUN4_LONG: return kLeave;
    // A service screen asked for now cannot open over this one: the request
    // is dropped rather than kept for a later, unrelated visit to the menu.
    case kEventToScreen:
    case kEventPowerBack: SimReadings.calidor.service_screen = 0; break;
    default: break;
  }
  return kit::kStayOnScreen;
}

}  // namespace

int FactoryScreen() {
  return kit::RunScreenLoop({.draw = Draw,
                             .ticks = kit::kTick500ms,
                             .refresh = Refresh,
                             .handle_key = HandleKey,
                             .drain_keys_on_entry = true});
}

}  // namespace calidor
