/*
 * Plots the supply's voltage and current as two traces on a grid, with a panel of live readings at
 * the right and the stored sets below. Draw paints the fixed parts once. After that Refresh works
 * at two paces: readings follow the supply tick and are repainted only when changed, while the
 * traces are erased and redrawn on the 100 ms tick. Keys go to HandleSupplyKey, which calls back
 * the draw functions in kRedraws.
 */
#include <cstdio>
#include <cstring>

#include "devices/common/screen_loop.h"
#include "devices/voltaro/draw.h"
#include "devices/voltaro/images.h"
#include "devices/voltaro/keys.h"
#include "devices/voltaro/reading_cache.h"
#include "devices/voltaro/screens.h"
#include "devices/voltaro/setpoints.h"
#include "devices/voltaro/tick.h"
#include "devices/voltaro/trace.h"
#include "gui/coord.h"
#include "gui/draw_state.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "gui_assets/numbers_images.h"
#include "gui_assets/voltaro_texts.h"
#include "runtime/device_status.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace voltaro {

namespace {

constexpr std::uint16_t kGrid = 0x3186;
constexpr std::uint16_t kCaption = 0x6758;
// Paper of the two voltage cells; DrawPanel fills them with it and RefreshReadings writes on it,
// so both must use the same colour.
constexpr std::uint16_t kCell = palette::kDeepSlate;

// Runs again after each erase, so it draws only lines and never clears the traces' area.
void DrawGrid() {
  LcdHLine(0, 26, 480, 0x11A9);
  LcdHLine(0, 27, 480, 0x7CF7);
  LcdHLine(0, 28, 480, 0x00E6);
  for (std::uint16_t y = 58; y <= 298; y += 30) LcdHLine(0, y, 400, kGrid);
  for (std::uint16_t x = 50; x <= 400; x += 50) LcdVLine(x, 29, 269, kGrid);
}

void DrawTraces() {
  const bool erased = VoltageTrace.Erase(palette::kBlack);
  // CurrentTrace.Erase stands before the || on purpose of order: with the operands swapped, a true
  // erased would skip the call and leave the old current trace on screen. The black lines also cut
  // gaps into the grid, which is why it is redrawn before the new traces.
  if (CurrentTrace.Erase(palette::kBlack) || erased) DrawGrid();
  SupplyTraceCopy copy;
  // Both traces are drawn from this one copy. The current comes second, so blue covers red where
  // they cross.
  CopyTraceSamples(copy);
  VoltageTrace.Draw(TracePoints(copy.millivolts, kTraceMillivoltsPerPixel).points, palette::kRed);
  CurrentTrace.Draw(TracePoints(copy.milliamps, kTraceMilliampsPerPixel).points, palette::kBlue);
}

// These lines lie just outside the grid, which ends at column 400 and row 298, so DrawTraces can
// restore the grid without repainting the frame.
void DrawFrame() {
  LcdHLine(0, 299, 402, 0x39C7);
  LcdVLine(401, 29, 271, 0x39C7);
  LcdHLine(402, 299, 78, 0x39C7);
  LcdVLine(402, 30, 269, palette::kSlate);
}

void DrawPanel() {
  static constexpr TextId kTitles[4] = {kTextUsb1Volts, kTextUsb1Amps, kTextMainVolts, kTextMainAmps};
  GuiDrawState.HanziSize = 5;
  for (int i = 0; i < 4; ++i) {
    const std::uint16_t cell = i % 2 == 0 ? kCell : palette::kBlack;
    // Cells are 44 pixels high at a pitch of 45; the spare row takes the dividing line. The even
    // cells hold voltages, the odd ones currents.
    const auto y = U16(30 + 45 * i);
    LcdFillRect(403, y, 74, 44, cell);
    LcdHLine(403, U16(y - 1), 77, palette::kCharcoal);
    const char* title = Text(kTitles[i]);
    SetTextStyle(kFont8x16, kCaption, cell);
    // Centres the title in the 78 pixels from x 402, counting 8 pixels a byte: 9 bytes make 72,
    // which leaves 3 on each side and starts the text at 405.
    GuiDrawString(U16(402 + (78 - 8 * static_cast<int>(std::strlen(title))) / 2), U16(33 + 45 * i), title);
  }
  SetTextStyle(kFont8x16, kCaption, palette::kBlack);
  GuiDrawString(408, 258, Text(kTextCurSet));
  LcdVLine(477, 30, 269, palette::kSlate);
  LcdVLine(478, 30, 269, 0x39C7);
  LcdVLine(479, 30, 269, 0x3186);
  // The last cell covers rows 165 to 208, so these three lines lie on its bottom edge and have to
  // be drawn after the fill.
  LcdHLine(403, 206, 75, palette::kSlate);
  LcdHLine(403, 207, 75, 0x39C7);
  LcdHLine(403, 208, 75, 0x3186);
}

void DrawCaptions() {
  SetTextStyle(kFont8x16, kCaption, palette::kBlack);
  // With grid rows 30 pixels apart, 3.0 V per division means 100 mV a pixel. The captions are
  // fixed text and do not follow a change to the grid or the trace scales.
  GuiDrawString(100, 7, "3.0V/Div");
  GuiDrawState.ForeColor = 0xFF0C;
  GuiDrawString(180, 7, "0.5A/Div");
  GuiDrawState.ForeColor = 0xFF1C;
  GuiDrawString(260, 7, "T:5ms");
  GuiDrawGrayImage(40, 5, SupplyArrow, palette::kOrangeRed, palette::kBlack, 0);
}

void DrawMemories() {
  SetTextStyle(kFont8x16, 0x061F, palette::kBlack);
  for (int d = 1; d <= 3; ++d) {
    const SupplyUserSet& set = DeviceStatus.voltaro.supply_user_sets[d - 1];
    GuiDrawState.ForeColor = 0x061F;
    // The voltage has 44 pixels before the current begins, room for five characters of 8 pixels.
    GuiDrawString(U16(32 + 120 * (d - 1)), 302, Milli3(set.millivolts, "V").text);
    GuiDrawState.ForeColor = palette::kWhite;
    GuiDrawString(U16(76 + 120 * (d - 1)), 302, Milli3(set.milliamps, "A").text);
  }
}

void DrawMemoryBar() {
  SetTextStyle(kFont8x16, palette::kYellow, palette::kBlack);
  GuiDrawState.HanziSize = 5;
  for (int d = 1; d <= 3; ++d) {
    char label[8];
    std::snprintf(label, sizeof label, "M%d-", d);
    GuiDrawString(U16(6 + 120 * (d - 1)), 302, label);
  }
  DrawMemories();
  // Separators at 120, 240 and 360 close the three memory columns; the space to the right of them
  // holds the menu hint.
  for (std::uint16_t x = 120; x <= 360; x += 120) LcdVLine(x, 300, 20, palette::kDarkGrey);
  GuiDrawColorImageRecolor(384, 302, MenuArrowIcon, 1, palette::kWhite, palette::kBlack);
  // Set again because DrawMemories has changed the text style in between.
  SetTextStyle(kFont8x16, palette::kWhite, palette::kBlack);
  GuiDrawString(410, 302, Text(kTextMenu));
}

// Sets its whole text style because it also runs alone after a key, when the style is whatever was
// used last.
void DrawSetVoltage() {
  SetTextStyle(kFont12x24, 0xFE1F, palette::kBlack);
  GuiDrawString(416, 230, Milli3(DeviceStatus.voltaro.supply_set_mv, "V").text);
}

void DrawSetLimit() {
  SetTextStyle(kFont12x24, 0xFE1F, palette::kBlack);
  GuiDrawString(416, 274, Milli3(DeviceStatus.voltaro.supply_limit_ma, "A").text);
}

void DrawLockCaption() {
  const bool locked = SupplyLocked();
  SetTextStyle(kFont8x16, locked ? palette::kRed : kCaption, palette::kBlack);
  GuiDrawState.HanziSize = 5;
  // The new caption is written over the old one without clearing, so both must be equally wide for
  // the old one to disappear.
  GuiDrawString(408, 212, Text(locked ? kTextVolLockCaption : kTextVolSetCaption));
}

// The full black fill has to come first. No trace is drawn here; the first appears with the first
// 100 ms tick.
void Draw() {
  ForgetDrawnReadings();
  LcdFillRect(0, 0, 480, 320, palette::kBlack);
  GuiDrawGrayImage(4, 1, SupplyCurveEmblem, palette::kBlue, palette::kBlack, 0);
  DrawGrid();
  DrawFrame();
  DrawPanel();
  DrawCaptions();
  DrawMemoryBar();
  DrawSetVoltage();
  DrawSetLimit();
  DrawLockCaption();
}

void RefreshReadings() {
  // The paper matches the voltage cells, so an opaque string replaces the old digits without a
  // separate fill.
  SetTextStyle(kFont12x24, palette::kWhite, kCell);
  const ChannelReading usb = ReadChannel(SimReadings.usb1_out);
  if (ReadingCache.Changed(SupplyReading::kUsb1Millivolts, usb.millivolts)) {
    GuiDrawString(407, 50, Milli4(usb.millivolts, "V").text);
  }
  if (ReadingCache.Changed(SupplyReading::kUsb1Milliamps, usb.milliamps)) {
    GuiDrawNumStripUnit12(407, 98, Milli4(usb.milliamps, "A").text, NumStripUnit12, palette::kSilver);
  }
  const ChannelReading main = ReadChannel(SimReadings.main_out);
  if (ReadingCache.Changed(SupplyReading::kMainMillivolts, main.millivolts)) {
    GuiDrawState.ForeColor = palette::kWhite;
    GuiDrawString(407, 140, Milli4(main.millivolts, "V").text);
  }
  if (ReadingCache.Changed(SupplyReading::kMainMilliamps, main.milliamps)) {
    GuiDrawNumStripUnit12(407, 188, Milli4(main.milliamps, "A").text, NumStripUnit12, palette::kSilver);
    // The regulation state is worked out from the same current sample as the digits just drawn.
    CcCvIndicator.Draw(main.milliamps, DeviceStatus.voltaro.supply_limit_ma, {328, 5, 352, 7, palette::kBlack});
  }
}

void Refresh(kit::Ticks ticks) {
  if (TakeSupplyTick()) RefreshReadings();
  // Depends on CurveScreen asking for this tick in its .ticks entry. The traces do not wait for a
  // changed reading.
  if (ticks.Has(kit::kTick100ms)) DrawTraces();
}

// dial_range is left null, since this screen has no dial to redraw.
constexpr SupplyKeyRedraws kRedraws{
    .set_voltage = DrawSetVoltage,
    .set_limit = DrawSetLimit,
    .memories = DrawMemories,
    .lock = DrawLockCaption,
};

}  // namespace

// Returns the loop's result to the caller. Draw forgets the drawn readings itself, so the loop is
// entered without RunScreen.
int CurveScreen() {
  return kit::RunScreenLoop({
      .draw = Draw,
      .ticks = kit::kTick100ms,
      .refresh = Refresh,
      .clock = kit::ClockPlace{410, 7, palette::kWhite, palette::kBlack},
      .handle_key = [](std::uint8_t key) { return HandleSupplyKey(key, kRedraws); },
  });
}

}  // namespace voltaro
