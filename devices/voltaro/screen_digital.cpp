/*
 * Shows the main output as three rows of large digits, the USB output in a strip below them, the
 * set values in a right-hand column and three memories in the footer. Draw paints the whole screen
 * once; after that Refresh acts only when a supply tick is due and repaints the readings that
 * ReadingCache reports as changed. Key presses go to HandleSupplyKey, which repaints through the
 * functions listed in kRedraws. Colours travel through the shared GuiDrawState, so a function that
 * can run on its own sets the background it needs.
 */
#include <cstdio>

#include "devices/common/screen_loop.h"
#include "devices/voltaro/draw.h"
#include "devices/voltaro/images.h"
#include "devices/voltaro/keys.h"
#include "devices/voltaro/reading_cache.h"
#include "devices/voltaro/screens.h"
#include "devices/voltaro/setpoints.h"
#include "devices/voltaro/tick.h"
#include "gui/draw_state.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "gui_assets/numbers_images.h"
#include "gui_assets/voltaro_texts.h"
#include "runtime/device_status.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace voltaro {

namespace {

constexpr std::uint16_t kBand = 0x4268;
constexpr std::uint16_t kBandEdge = 0x4390;
constexpr std::uint16_t kBandLine = 0x416A;

// The strips cover the 480 by 320 screen without a gap: 32 + 1 + 6 + 242 + 6 + 1 + 32 = 320 rows.
// The divider at x 330 and the header box beside it lie on the black middle, so they must be
// painted after it.
void DrawBands() {
  LcdFillRect(0, 0, 480, 32, kBand);
  LcdHLine(0, 32, 480, kBandLine);
  LcdFillRect(0, 33, 480, 6, kBandEdge);
  LcdFillRect(0, 39, 480, 242, palette::kBlack);
  LcdFillRect(0, 281, 480, 6, kBandEdge);
  LcdHLine(0, 287, 480, kBandLine);
  LcdFillRect(0, 288, 480, 32, kBand);
  LcdFillRect(330, 39, 6, 242, kBandEdge);
  LcdVLine(336, 39, 242, kBandLine);
  LcdFillRect(337, 39, 143, 28, kBandLine);
}

void DrawTitles() {
  SetTextStyle(kFont8x16, palette::kWhite, kBandLine);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(DeviceStatus.language == 0 ? 364 : 360, 44, Text(kTextStartSetHeader));
  GuiDrawGrayImage(8, 6, SupplyTitleEmblem, palette::kDarkRed, kBand, 0);
  GuiDrawState.BackColor = kBand;
  GuiDrawString(100, 8, Text(kTextStartTitle));
  DrawBuzzerIcon(440, 8, kBand);
  SetTextStyle(kFont8x16, 0xC610, kBand);
  GuiDrawString(400, 296, Text(kTextStartMenuHint));
  GuiDrawState.ForeColor = 0xFE1F;
  for (int k = 0; k < 3; ++k) {
    char label[8];
    std::snprintf(label, sizeof label, "M%d:", k + 1);
    GuiDrawString(static_cast<std::uint16_t>(16 + 120 * k), 296, label);
    // Memory slots are 120 pixels apart and their frames 108 wide, so the frames start at 14, 134
    // and 254. The line pairs at 293 and 312 leave rows 295 to 311 free for the label and its
    // values.
    const auto x = static_cast<std::uint16_t>(14 + 120 * k);
    LcdHLine(x, 293, 108, 0x2610);
    LcdHLine(x, 294, 108, 0x2410);
    LcdHLine(x, 312, 108, 0x2410);
    LcdHLine(x, 313, 108, 0x2610);
  }
}

void DrawSetVoltage() {
  GuiDrawState.BackColor = palette::kBlack;
  GuiDrawNumStrip20(372, 80, Milli3(DeviceStatus.voltaro.supply_set_mv, "V").text, NumStrip20, palette::kRed);
}

void DrawSetLimit() {
  GuiDrawState.BackColor = palette::kBlack;
  GuiDrawNumStrip20(372, 120, Milli3(DeviceStatus.voltaro.supply_limit_ma, "A").text, NumStrip20, 0x841F);
}

// The unlocked case has to paint too: after a key press the old icon is still on the screen and
// nothing else would remove it.
void DrawLock() {
  if (SupplyLocked()) {
    GuiDrawGrayImage(350, 80, LockIcon, 0xC600, palette::kBlack, 0);
  } else {
    LcdFillRect(350, 80, 16, 28, palette::kBlack);
  }
}

void DrawMemories() {
  SetTextStyle(kFont8x16, 0xFFF8, kBand);
  for (int k = 0; k < 3; ++k) {
    const SupplyUserSet& set = DeviceStatus.voltaro.supply_user_sets[k];
    GuiDrawState.ForeColor = 0xFFF8;
    GuiDrawString(static_cast<std::uint16_t>(39 + 120 * k), 295, Milli3(set.millivolts, "V").text);
    GuiDrawState.ForeColor = palette::kWhite;
    GuiDrawString(static_cast<std::uint16_t>(83 + 120 * k), 295, Milli3(set.milliamps, "A").text);
  }
}

void DrawUnits() {
  GuiDrawState.BackColor = palette::kBlack;
  // The letters stay fixed, so they are painted once here. DrawBig passes no unit and puts its
  // digits to their left on the same rows, 60, 120 and 180.
  GuiDrawBigNum45(220, 60, "V", 0xC7E0);
  GuiDrawBigNum45(220, 120, "A", 0xC7E0);
  GuiDrawBigNum45(220, 180, "W", 0xC7E0);
  LcdFillRect(0, 235, 330, 2, palette::kGrey);
  GuiDrawGrayImage(4, 240, SupplyUsbPort, palette::kWhite, palette::kBlack, 5);
}

void Draw() {
  // The cache has to be reset along with the repaint, or a reading that had not changed would stay
  // missing from the newly blackened middle.
  ForgetDrawnReadings();
  DrawBands();
  DrawTitles();
  DrawSetVoltage();
  DrawSetLimit();
  DrawLock();
  DrawMemories();
  DrawUnits();
}

void DrawBig(SupplyReading reading, std::uint32_t value, std::uint16_t y) {
  if (ReadingCache.Changed(reading, value)) GuiDrawBigNum43(60, y, Milli4(value, nullptr).text, palette::kYellow);
}

void DrawSmall(SupplyReading reading, std::uint32_t value, const char* unit, std::uint16_t x, std::uint16_t color) {
  if (ReadingCache.Changed(reading, value)) {
    GuiDrawNumStripUnit12(x, 252, Milli4(value, unit).text, NumStripUnit12, color);
  }
}

void Refresh(kit::Ticks) {
  if (!TakeSupplyTick()) return;
  // A memory redraw after a key press leaves the footer colour as the background, so black is set
  // again before the digits are drawn.
  GuiDrawState.BackColor = palette::kBlack;
  const ChannelReading main = ReadChannel(SimReadings.main_out);
  DrawBig(SupplyReading::kMainMillivolts, main.millivolts, 60);
  DrawBig(SupplyReading::kMainMilliamps, main.milliamps, 120);
  DrawBig(SupplyReading::kMainWatts, main.milliwatts, 180);
  const ChannelReading usb = ReadChannel(SimReadings.usb1_out);
  DrawSmall(SupplyReading::kUsb1Millivolts, usb.millivolts, "V", 76, palette::kRed);
  DrawSmall(SupplyReading::kUsb1Milliamps, usb.milliamps, "A", 164, palette::kGreen);
  DrawSmall(SupplyReading::kUsb1Watts, usb.milliwatts, "W", 250, 0x421F);
  // This is not behind the cache, because a key can change the limit while the measured current
  // stays the same.
  CcCvIndicator.Draw(main.milliamps, DeviceStatus.voltaro.supply_limit_ma, {280, 68, 280, 88, palette::kBlack});
}

// The dial_range entry is left at its default, as this screen draws no dial.
constexpr SupplyKeyRedraws kRedraws{
    .set_voltage = DrawSetVoltage,
    .set_limit = DrawSetLimit,
    .memories = DrawMemories,
    .lock = DrawLock,
};

}  // namespace

int DigitalScreen() {
  return kit::RunScreenLoop({
      .draw = Draw,
      .refresh = Refresh,
      .clock = kit::ClockPlace{360, 8, palette::kCyan, kBand},
      .handle_key = [](std::uint8_t key) { return HandleSupplyKey(key, kRedraws); },
  });
}

}  // namespace voltaro
