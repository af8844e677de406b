/*
 * Shows voltage, current, power, on-time and energy for three outputs, one panel each, and lets
 * the knob change set values or clear the counters. The table from Panels supplies both the layout
 * and the live channel, so DrawPanel and RefreshPanel run the same code for each output. Draw
 * paints the fixed parts and Refresh fills in the values that ReadingCache reports as changed.
 * Keys are handled here and not by HandleSupplyKey: a knob press chooses which set value the turns
 * will step, through a selector kept in DeviceStatus.
 */
#include "devices/common/screen_loop.h"
#include "devices/voltaro/draw.h"
#include "devices/voltaro/images.h"
#include "devices/voltaro/reading_cache.h"
#include "devices/voltaro/screens.h"
#include "devices/voltaro/setpoints.h"
#include "devices/voltaro/tick.h"
#include "gui/coord.h"
#include "gui/draw_state.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "gui/tint.h"
#include "gui_assets/numbers_images.h"
#include "gui_assets/voltaro_texts.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace voltaro {

namespace {

constexpr std::uint16_t kBar = palette::kSlate;
constexpr std::uint16_t kPanelBase = 0x1905;

// One output's panel: where it sits, its value box, its name and its rows.
struct OutputPanel {
  std::uint16_t top;
  std::uint16_t height;
  std::uint16_t box_y;
  std::uint16_t box_height;
  std::uint16_t name_y;
  TextId name;
  std::uint16_t caption_y;  // the first caption row; the second is 22 lower
  std::uint16_t value_y;    // the first value row; the second is 24 lower
  PowerChannel& channel;
  SupplyReading millivolts;  // the channel's first reading; the others follow in order
};

// The table is built on the first call and kept. Its channel member is a reference, so a panel
// reads the live output and not a copy. Within an entry the rows hang from the box top: name 3
// lower, caption 4 lower, value 4 below the caption, as in 40, 43, 44, 48. The main box is 84 high
// instead of 50 because the set values at y 264 are drawn inside it.
OutputPanel* Panels() {
  static OutputPanel panels[3] = {
      {24, 80, 40, 50, 43, kTextQc30Out, 44, 48, SimReadings.usb1_out, SupplyReading::kUsb1Millivolts},
      {106, 80, 122, 50, 125, kTextUsb2Out, 126, 130, SimReadings.usb2_out, SupplyReading::kUsb2Millivolts},
      {188, 109, 203, 84, 206, kTextMainOut, 207, 211, SimReadings.main_out, SupplyReading::kMainMillivolts},
  };
  return panels;
}

// Relies on the enumerators of one output standing together in the order volts, amps, watts,
// on-time, energy. An enumerator inserted among them would make a panel compare its value with the
// wrong cache entry.
SupplyReading Next(SupplyReading r, int by) { return static_cast<SupplyReading>(static_cast<int>(r) + by); }

void DrawTitleBand() {
  // A metal band that darkens downward, closed by a lighter line and black.
  constexpr std::uint16_t kTop = 0x73AE;
  constexpr std::uint16_t kBottom = 0x2124;
  for (int row = 0; row < 20; ++row) {
    // Each channel is interpolated separately. Dividing by 19 makes row 0 exactly kTop and row 19
    // exactly kBottom, and multiplying first keeps the small differences from vanishing: red runs
    // from 14 to 4, and at row 10 it is 14 + (-100 / 19) = 9.
    const std::uint16_t c = PackRgb565(Red5(kTop) + (Red5(kBottom) - Red5(kTop)) * row / 19,
                                       Green6(kTop) + (Green6(kBottom) - Green6(kTop)) * row / 19,
                                       Blue5(kTop) + (Blue5(kBottom) - Blue5(kTop)) * row / 19);
    LcdHLine(0, U16(row), 480, c);
  }
  LcdHLine(0, 20, 480, 0x2945);
  LcdHLine(0, 21, 480, palette::kBlack);
  SetTextStyle(kFont8x16, palette::kWhite, palette::kBlack);
  GuiDrawState.HanziSize = 5;
  GuiDrawStringTransparent(20, 3, Text(kTextEnergyTitle));
}

void DrawPanel(const OutputPanel& p) {
  LcdFillRect(40, p.top, 400, p.height, kPanelBase);
  // The tiled area is 78 rows high for all panels, so in the 109-row main panel the plain base
  // colour remains visible below it. The border and corner caps follow, since they overlap the
  // tile's edges.
  GuiTileColorImage(40, p.top, 400, 78, SupplyPanelTile);
  GuiDrawRect(40, p.top, 400, p.height, palette::kGrey);
  GuiDrawShadeImageKeyed(38, U16(p.top - 2), SupplyCornerCap, palette::kWhite, 1);
  GuiDrawShadeImageKeyed(418, U16(p.top - 2), SupplyCornerCap, palette::kWhite, 1);
  LcdFillRect(60, p.box_y, 360, p.box_height, palette::kBlack);
  LcdFillRect(180, p.name_y, 120, 26, 0x2100);
  GuiDrawRect(180, p.name_y, 120, 26, palette::kSilver);
  SetTextStyle(kFont12x24, 0x87F0, 0x2100);
  GuiDrawState.HanziSize = 16;
  GuiDrawString(192, U16(p.name_y + 1), Text(p.name));
  SetTextStyle(kFont12x24, palette::kWhite, palette::kBlack);
  const auto second = U16(p.caption_y + 22);
  GuiDrawString(62, p.caption_y, "U:");
  GuiDrawString(320, p.caption_y, "P:");
  GuiDrawString(62, second, "I:");
  GuiDrawString(184, second, "T:");
  GuiDrawString(320, second, "C:");
}

void DrawSetValues() {
  GuiDrawState.BackColor = palette::kBlack;
  GuiDrawNumStripUnit12(140, 264, Milli4(DeviceStatus.voltaro.supply_set_mv, "V").text, NumStripUnit12, 0x0400);
  GuiDrawNumStripUnit12(348, 264, Milli4(DeviceStatus.voltaro.supply_limit_ma, "A").text, NumStripUnit12, 0x8000);
}

void Draw() {
  ForgetDrawnReadings();
  LcdFillRect(0, 22, 480, 278, palette::kBlack);
  DrawTitleBand();
  // The panels come before the set-value row, because the main panel's black box would otherwise
  // cover it.
  for (int i = 0; i < 3; ++i) DrawPanel(Panels()[i]);
  LcdFillRect(0, 300, 480, 20, kBar);
  SetTextStyle(kFont8x16, 0x8010, kBar);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(DeviceStatus.language == 0 ? 316 : 380, 302, Text(kTextClearHint));
  SetTextStyle(kFont8x16, palette::kGrey, palette::kBlack);
  GuiDrawString(64, 264, Text(kTextVoltSet));
  GuiDrawString(274, 264, Text(kTextCurrMax));
  DrawSetValues();
  DrawBuzzerIcon(176, 302, kBar);
}

void RefreshPanel(const OutputPanel& p) {
  const ChannelReading r = ReadChannel(p.channel);
  // Both counters are copied once, so the value compared with the cache is also the value drawn.
  const std::uint32_t on_seconds = p.channel.on_seconds;
  const std::uint32_t energy = p.channel.energy;
  const auto second = U16(p.value_y + 24);
  if (ReadingCache.Changed(p.millivolts, r.millivolts)) {
    GuiDrawNumStripUnit12(92, p.value_y, Milli4(r.millivolts, "V").text, NumStripUnit12, palette::kRed);
  }
  if (ReadingCache.Changed(Next(p.millivolts, 1), r.milliamps)) {
    GuiDrawNumStripUnit12(92, second, Milli4(r.milliamps, "A").text, NumStripUnit12, palette::kGreen);
  }
  if (ReadingCache.Changed(Next(p.millivolts, 2), r.milliwatts)) {
    GuiDrawNumStripUnit12(346, p.value_y, Milli4(r.milliwatts, "W").text, NumStripUnit12, palette::kLightBlue);
  }
  if (ReadingCache.Changed(Next(p.millivolts, 3), on_seconds)) {
    GuiDrawNumStripUnit12(210, second, Hms(on_seconds).text, NumStripUnit12, palette::kWhite);
  }
  if (ReadingCache.Changed(Next(p.millivolts, 4), energy)) {
    // The counter is divided by 3600 to turn a per-second sum into an hourly figure, which Milli3
    // shows in thousandths: 18000000 becomes 5000, or 5 WH. The division drops the remainder from
    // the text only; the stored sum keeps it.
    GuiDrawNumStripUnit12(346, second, Milli3(energy / 3600, "WH").text, NumStripUnit12, palette::kCyan);
  }
}

void Refresh(kit::Ticks) {
  if (!TakeSupplyTick()) return;
  SetTextStyle(kFont12x24, palette::kWhite, palette::kBlack);
  for (int i = 0; i < 3; ++i) RefreshPanel(Panels()[i]);
  CcCvIndicator.Draw(SimReadings.main_out.milliamps, DeviceStatus.voltaro.supply_limit_ma, {8, 300, 32, 302, kBar});
}

// Nothing is painted here. The zeros differ from the cached values, so the next Refresh redraws
// those fields. The loop goes through pointers so that the live channels are cleared and not
// copies.
void ClearCounters() {
  for (PowerChannel* c : {&SimReadings.usb1_out, &SimReadings.usb2_out, &SimReadings.main_out}) {
    c->on_seconds = 0;
    c->energy = 0;
  }
}

// Tells the caller whether the set values on the screen need repainting. A refused step gives
// false, and so does the USB voltage even when it was changed.
bool StepSelected(int direction) {
  switch (DeviceStatus.voltaro.supply_adjust_sel) {
    case 0: return StepSupplyVoltage(direction);
    case 1: return StepSupplyLimit(direction);
    default: StepSupplyUsbVoltage(direction); return false;  // shown nowhere
  }
}

int HandleKey(std::uint8_t key) {
  switch (key) {
    case KEY_FUN1:
    // The return value tells the caller which key ended the screen, so 1 and 2 must stay distinct
    // from kStayOnScreen.
    case KEY_FUN1_LONG: return 1;
    case KEY_FUN2:
    case KEY_FUN2_LONG: return 2;
    case KEY_KNOB1_PRESS: {
      DeviceBeep(100, 100, 1);
      auto& sel = DeviceStatus.voltaro.supply_adjust_sel;
      // Steps through 0, 1, 2 and back to 0; testing for 2 or more also brings a larger stored
      // value back into range.
      sel = static_cast<std::uint16_t>(sel >= 2 ? 0 : sel + 1);
      break;
    }
    case KEY_KNOB1_LONG:
      DeviceBeep(100, 100, 2);
      ClearCounters();
      break;
    case KEY_KNOB1_RIGHT:
    case KEY_KNOB1_LEFT:
      if (StepSelected(key == KEY_KNOB1_RIGHT ? +1 : -1)) DrawSetValues();
      break;
    default: break;
  }
  return kit::kStayOnScreen;
}

}  // namespace

int EnergyScreen() {
  return kit::RunScreenLoop({
      .draw = Draw,
      .refresh = Refresh,
      .clock = kit::ClockPlace{80, 302, palette::kWhite, kBar},
      .handle_key = HandleKey,
  });
}

}  // namespace voltaro
