/*
 * Shows the main output's current on a needle dial, with digits and two bars below it, and a lower
 * panel for the set values, the USB output and three memories. Draw resets the reading cache and
 * builds the screen from the back to the front; Refresh then updates, on a supply tick, just the
 * parts whose reading has changed. HandleSupplyKey receives the keys and repaints single items
 * through kRedraws. Several labels are drawn transparently, so the surface beneath them has to be
 * restored before they are drawn again.
 */
#include <algorithm>
#include <cstdio>

#include "devices/common/screen_loop.h"
#include "devices/needle_tables/needle_tables.h"
#include "devices/voltaro/dial.h"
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
#include "gui/shapes.h"
#include "gui/text.h"
#include "gui_assets/numbers_images.h"
#include "gui_assets/voltaro_texts.h"
#include "runtime/device_status.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace voltaro {

namespace {

constexpr std::uint16_t kPanel = palette::kLightGrey;
constexpr std::uint16_t kEmbossTop = 0x4082;
constexpr std::uint16_t kEmbossBottom = 0x8000;

void DrawFrame() {
  GuiDrawShadeImage(0, 0, SupplyEdgeShade, palette::kWhite, 4);
  GuiDrawShadeImage(472, 0, SupplyEdgeShade, palette::kWhite, 1);
  GuiDrawShadeImage(24, 20, SupplyInnerShade, palette::kWhite, 5);
  GuiDrawShadeImage(448, 20, SupplyInnerShade, palette::kWhite, 1);
  GuiDrawShadeImageKeyed(3, 3, SupplyCornerCap, palette::kWhite, 1);
  GuiDrawShadeImageKeyed(453, 3, SupplyCornerCap, palette::kWhite, 1);
}

// Faint rows that widen toward the viewer, under the two bars.
void DrawBarGraphFrame() {
  for (int e = 0; e <= 10; ++e) {
    // The level e + 1 goes into red and blue, and twice that into green, which has six bits
    // instead of five, so the result is a neutral grey. It brightens from 0x0841 at e = 0 to
    // 0x5ACB at e = 10.
    const std::uint16_t shade = static_cast<std::uint16_t>(((e + 1) << 11) | ((2 * (e + 1)) << 5) | (e + 1));
    // Each row starts one pixel further left and is two wider, so the pattern stays centred: 63 to
    // 418 at the top, 53 to 428 at the bottom.
    LcdHLine(static_cast<std::uint16_t>(63 - e), static_cast<std::uint16_t>(180 + 3 * e),
             static_cast<std::uint16_t>(356 + 2 * e), shade);
  }
  SetTextStyle(kFont8x16, palette::kLightGrey, palette::kBlack);
  GuiDrawStringTransparent(44, 184, "0");
  GuiDrawStringTransparent(44, 200, "0");
  GuiDrawStringTransparent(430, 184, "6A");
  GuiDrawStringTransparent(430, 200, "30");
  // Seven ticks divide the 360-pixel bars into six parts, each worth 1 A on the upper bar and 5 V
  // on the lower one. DrawBar starts at the same x of 60, so both must move together.
  for (std::uint16_t x = 60; x <= 420; x += 60) {
    LcdVLine(x, 190, 3, 0xFFDF);
    LcdVLine(x, 204, 3, 0xFFDF);
  }
  // The gradient line is given no colour argument, so the foreground colour is set just before it.
  GuiDrawState.ForeColor = palette::kLightGrey;
  GuiDrawGradientLine(150, 180, 180, 0);
}

// Labels of the lower panel look pressed into it: dark, then a lighter
// copy one pixel lower.
void DrawEmbossed(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t lower) {
  GuiDrawState.ForeColor = kEmbossTop;
  GuiDrawStringTransparent(x, y, text);
  GuiDrawState.ForeColor = lower;
  GuiDrawStringTransparent(x, static_cast<std::uint16_t>(y + 1), text);
}

// Sets the font itself because it also runs alone when the lock is toggled. DrawLowerPanel calls
// it first, and the other embossed labels there depend on the font it leaves behind.
void DrawVoltageLabel() {
  GuiDrawState.FontId = static_cast<std::uint8_t>(kFont12x24);
  GuiDrawState.HanziSize = 16;
  const bool locked = SupplyLocked();
  DrawEmbossed(2, 242, Text(locked ? kTextVolLock : kTextSetVolt), locked ? palette::kCharcoal : kEmbossBottom);
}

void DrawLowerPanel() {
  LcdFillRect(0, 238, 480, 82, kPanel);
  DrawVoltageLabel();
  DrawEmbossed(242, 242, Text(kTextMaxCurr), kEmbossBottom);
  LcdFillRect(100, 239, 130, 34, palette::kBlack);
  LcdFillRect(340, 239, 130, 34, palette::kBlack);
  DrawEmbossed(2, 270, Text(kTextQcUsb), kEmbossBottom);
  GuiDrawColorImageOriented(0, 237, SupplyPanelCorner, 0);
  GuiDrawColorImageOriented(472, 237, SupplyPanelCorner, 1);
  // The three black boxes are the backgrounds for the two set values and the USB readings, which
  // are drawn into them later.
  LcdFillRect(100, 275, 370, 22, palette::kBlack);
}

// Runs both as part of the bottom bar and alone after a key press, so it chooses its own font and
// panel background. The text is drawn with that background, so new digits cover the old ones
// without a separate wipe.
void DrawMemories() {
  SetTextStyle(kFont8x16, 0x2118, kPanel);
  for (int k = 0; k < 3; ++k) {
    const SupplyUserSet& set = DeviceStatus.voltaro.supply_user_sets[k];
    GuiDrawState.ForeColor = 0x2118;
    GuiDrawString(static_cast<std::uint16_t>(32 + 120 * k), 302, Milli3(set.millivolts, "V").text);
    GuiDrawState.ForeColor = 0x0410;
    GuiDrawString(static_cast<std::uint16_t>(76 + 120 * k), 302, Milli3(set.milliamps, "A").text);
  }
}

void DrawBottomBar() {
  LcdHLine(0, 299, 480, palette::kDarkGrey);
  LcdHLine(0, 318, 480, palette::kGrey);
  LcdHLine(0, 319, 480, palette::kDarkGrey);
  LcdHLine(0, 300, 480, palette::kDarkGrey);
  for (std::uint16_t x = 120; x <= 360; x += 120) LcdVLine(x, 300, 18, palette::kDarkGrey);
  SetTextStyle(kFont8x16, palette::kBlue, kPanel);
  GuiDrawState.HanziSize = 5;
  for (int d = 1; d <= 3; ++d) {
    char label[8];
    std::snprintf(label, sizeof label, "M%d-", d);
    // Labels start at 6, 126 and 246, just right of the slot edges. The loop counts from 1 for the
    // label, hence the d - 1 in the position.
    GuiDrawString(static_cast<std::uint16_t>(6 + 120 * (d - 1)), 302, label);
  }
  GuiDrawState.ForeColor = 0x0018;
  GuiDrawString(388, 302, Text(kTextSysMenu));
  GuiDrawColorImageRecolor(462, 302, MenuArrowIcon, 1, palette::kWhite, kPanel);
  DrawMemories();
}

void DrawSetVoltage() {
  GuiDrawNumStrip24(118, 239, Milli3(DeviceStatus.voltaro.supply_set_mv, "V").text, NumStrip24, palette::kGreen);
}

void DrawSetLimit() {
  GuiDrawNumStrip24(358, 239, Milli3(DeviceStatus.voltaro.supply_limit_ma, "A").text, NumStrip24, palette::kWhite);
}

void Draw() {
  // The cache is reset because the fixed parts are about to cover the old readings; without this
  // an unchanged value would not be drawn again.
  ForgetDrawnReadings();
  WriteDialTablesA();
  DrawFrame();
  DrawDialTicks();
  ResetDialNeedle();
  DrawDialScale(DeviceStatus.voltaro.supply_dial_range);
  DrawBuzzerIcon(434, 40, palette::kBlack);
  GuiDrawGrayImage(36, 50, SupplyArrow, palette::kOrangeRed, palette::kBlack, 0);
  DrawBarGraphFrame();
  DrawLowerPanel();
  DrawBottomBar();
  // The set values must follow DrawLowerPanel, which fills their boxes with black.
  DrawSetVoltage();
  DrawSetLimit();
}

// Paints the filled part and the black remainder in one go, so the bar can shrink without being
// erased first. The length must lie between 0 and 360, as a larger one would make the remainder
// wrap to a huge width.
void DrawBar(std::uint16_t y, int length, std::uint16_t color) {
  LcdFillRect(60, y, static_cast<std::uint16_t>(length), 2, color);
  LcdFillRect(static_cast<std::uint16_t>(60 + length), y, static_cast<std::uint16_t>(360 - length), 2, palette::kBlack);
}

void Refresh(kit::Ticks) {
  if (!TakeSupplyTick()) return;
  SetTextStyle(kFont12x24, palette::kWhite, palette::kDeepSlate);
  const ChannelReading usb = ReadChannel(SimReadings.usb1_out);
  if (ReadingCache.Changed(SupplyReading::kUsb1Millivolts, usb.millivolts)) {
    GuiDrawNumStripUnit12(120, 279, Milli4(usb.millivolts, "V").text, NumStripUnit12, palette::kRed);
  }
  if (ReadingCache.Changed(SupplyReading::kUsb1Milliamps, usb.milliamps)) {
    GuiDrawNumStripUnit12(250, 279, Milli4(usb.milliamps, "A").text, NumStripUnit12, palette::kGreen);
  }
  if (ReadingCache.Changed(SupplyReading::kUsb1Watts, usb.milliwatts)) {
    GuiDrawNumStripUnit12(380, 279, Milli4(usb.milliwatts, "W").text, NumStripUnit12, 0x421F);
  }

  const ChannelReading main = ReadChannel(SimReadings.main_out);
  // The needle, digits, indicator and upper bar all follow the main current, so one cache test
  // covers the four of them.
  if (ReadingCache.Changed(SupplyReading::kMainMilliamps, main.milliamps)) {
    UpdateDialNeedle(main.milliamps, DeviceStatus.voltaro.supply_dial_range);
    GuiDrawNumStrip24(183, 144, Milli4(main.milliamps, "A").text, NumStrip24, palette::kRed);
    CcCvIndicator.Draw(main.milliamps, DeviceStatus.voltaro.supply_limit_ma, {32, 28, 56, 30, palette::kBlack});
    // One ampere is 60 pixels, which matches the ticks: 2500 mA gives 2500 * 6 / 100 = 150.
    // Capping at 6000 first limits the bar to 360 while the digits still show the full reading.
    DrawBar(196, std::min<int>(main.milliamps, 6000) * 6 / 100, palette::kRed);
  }
  if (ReadingCache.Changed(SupplyReading::kMainMillivolts, main.millivolts)) {
    GuiDrawNumStrip16(32, 156, Milli4(main.millivolts, "V").text, NumStrip16, palette::kCyan);
    // One volt is 12 pixels, so 5000 mV gives 60 and 30000 mV fills the bar. Here the cap is
    // applied to the length, which keeps a higher reading inside the 360 pixels that DrawBar
    // accepts.
    DrawBar(202, std::min(main.millivolts * 12 / 1000, 360), palette::kBlue);
  }
  if (ReadingCache.Changed(SupplyReading::kMainWatts, main.milliwatts)) {
    GuiDrawNumStrip16(362, 156, Milli4(main.milliwatts, "W").text, NumStrip16, palette::kCyan);
  }
}

void RedrawLock() {
  // The embossed label is transparent, so the old wording must be wiped first. The 26 rows cover
  // the 24-pixel font and its copy one pixel lower, and the width ends before the black box at x
  // 100.
  LcdFillRect(2, 242, 96, 26, kPanel);
  DrawVoltageLabel();
}

// The redraw table takes functions without arguments, so this one fetches the current range
// itself.
void RedrawDialScale() { DrawDialScale(DeviceStatus.voltaro.supply_dial_range); }

constexpr SupplyKeyRedraws kRedraws{
    .set_voltage = DrawSetVoltage,
    .set_limit = DrawSetLimit,
    .memories = DrawMemories,
    .lock = RedrawLock,
    .dial_range = RedrawDialScale,
};

}  // namespace

int StandardScreen() {
  return kit::RunScreenLoop({
      .draw = Draw,
      .refresh = Refresh,
      .clock = kit::ClockPlace{388, 24, palette::kCyan, palette::kBlack},
      .handle_key = [](std::uint8_t key) { return HandleSupplyKey(key, kRedraws); },
  });
}

}  // namespace voltaro
