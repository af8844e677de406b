/*
 * Shows the supply's readings as digits and on two needle gauges. Draw paints everything that
 * stands still and forgets what was drawn before; Refresh then repaints only readings that differ
 * from ReadingCache and moves the matching needle. Keys go to HandleSupplyKey, which calls back
 * the small draw functions listed in kRedraws. Those functions therefore run both inside Draw and
 * on their own later, and set the colours they need themselves.
 */
#include <cmath>
#include <cstdio>

#include "devices/common/screen_loop.h"
#include "devices/needle_tables/needle_tables.h"
#include "devices/voltaro/draw.h"
#include "devices/voltaro/gauges.h"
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

// The first four greys run from the crest of a ring to its edge, in the order DrawBezels steps
// through them.
constexpr std::uint16_t kBright = palette::kSilver;
constexpr std::uint16_t kMid = palette::kLightGrey;
constexpr std::uint16_t kDim = 0xAD55;
constexpr std::uint16_t kDark = palette::kDarkGrey;
constexpr std::uint16_t kEmboss = 0x630C;

// Stacked circle pieces in neighbouring greys give each gauge a bevelled ring.
void DrawBezels() {
  // Radii 124 to 127 form the bright crest. On either side the shade falls through kMid, kDim and
  // kDark, down to 121 inwards and up to 130 outwards, so the ring looks rounded.
  for (std::uint16_t r = 124; r <= 127; ++r) GuiDrawCircleQuadrant(260, 130, r, kBright, 2);
  GuiDrawCircleQuadrant(260, 130, 128, kMid, 2);
  GuiDrawCircleQuadrant(260, 130, 129, kDim, 2);
  GuiDrawCircleQuadrant(260, 130, 130, kDark, 2);
  GuiDrawCircleQuadrant(260, 130, 123, kMid, 2);
  GuiDrawCircleQuadrant(260, 130, 122, kDim, 2);
  GuiDrawCircleQuadrant(260, 130, 121, kDark, 2);
  // A second band starts at 131, right against the dark edge of the first, and darkens only
  // outwards, up to 136.
  for (std::uint16_t r = 131; r <= 133; ++r) GuiDrawCircleQuadrant(260, 130, r, kBright, 3);
  GuiDrawCircleQuadrant(260, 130, 134, kMid, 3);
  GuiDrawCircleQuadrant(260, 130, 135, kDim, 3);
  GuiDrawCircleQuadrant(260, 130, 136, kDark, 3);
  // The voltage gauge lies over the current gauge's ring, whose lower right
  // part would otherwise run across its face and its "5".
  GuiFillCircle(386, 228, 86, palette::kBlack);
  // The voltage gauge's ring repeats the ten-pixel profile at radii 87 to 96, starting just
  // outside the black disc of radius 86.
  for (std::uint16_t r = 90; r <= 93; ++r) GuiDrawCircleQuadrant(386, 228, r, kBright, 1);
  GuiDrawCircleQuadrant(386, 228, 94, kMid, 1);
  GuiDrawCircleQuadrant(386, 228, 95, kDim, 1);
  GuiDrawCircleQuadrant(386, 228, 96, kDark, 1);
  GuiDrawCircleQuadrant(386, 228, 89, kMid, 1);
  GuiDrawCircleQuadrant(386, 228, 88, kDim, 1);
  GuiDrawCircleQuadrant(386, 228, 87, kDark, 1);
}

void DrawDecor() {
  // Separators above the three groups of readings on the left.
  GuiDrawState.ForeColor = kEmboss;
  for (int y : {38, 129, 226}) GuiDrawGradientLine(0, static_cast<std::uint16_t>(y), 132, 0);
  // One accent picture is used four times, at the right, left, top and bottom of the current
  // gauge; the last argument differs for each side.
  GuiDrawShadeImage(360, 128, SupplyBezelAccent, palette::kWhite, 0);
  GuiDrawShadeImage(142, 128, SupplyBezelAccent, palette::kWhite, 1);
  GuiDrawShadeImage(258, 12, SupplyBezelAccent, palette::kWhite, 2);
  GuiDrawShadeImage(258, 232, SupplyBezelAccent, palette::kWhite, 3);
}

// Draws the text in dark grey at x 5 and 7, then in a lighter grey at 6, which leaves a one-pixel
// dark edge on both sides. Only the first pass paints its paper; an opaque later pass would wipe
// out the edge.
void DrawPortName(std::uint16_t y, const char* text) {
  SetTextStyle(kFont10x20, kEmboss, palette::kBlack);
  GuiDrawString(5, y, text);
  GuiDrawStringTransparent(7, y, text);
  GuiDrawState.ForeColor = kMid;
  GuiDrawStringTransparent(6, y, text);
}

// The same three-pass edge as DrawPortName, but with every pass transparent because the unit
// stands on a gauge face.
void DrawUnit(std::uint16_t x, std::uint16_t y, const char* text) {
  GuiDrawState.FontId = static_cast<std::uint8_t>(kFont12x24);
  GuiDrawState.ForeColor = kEmboss;
  GuiDrawStringTransparent(x, y, text);
  GuiDrawStringTransparent(static_cast<std::uint16_t>(x + 2), y, text);
  GuiDrawState.ForeColor = kBright;
  GuiDrawStringTransparent(static_cast<std::uint16_t>(x + 1), y, text);
}

// Rounds the screen's corners off in near-black.
void DrawCornerMasks() {
  constexpr int kRadius = 8;
  for (int r = 0; r < kRadius; ++r) {
    const int dy = kRadius - r;
    // The cut is the part of the row outside a circle of radius 8. Row 0 has dy 8 and loses 8
    // pixels, row 4 has dy 4 and loses 8 - 6 = 2, and row 7 loses 1. The same cut serves all four
    // corners.
    const auto cut = static_cast<std::uint16_t>(kRadius - static_cast<int>(std::sqrt(kRadius * kRadius - dy * dy)));
    const auto bottom = static_cast<std::uint16_t>(319 - r);
    const auto right = static_cast<std::uint16_t>(480 - cut);
    LcdHLine(0, static_cast<std::uint16_t>(r), cut, 0x0020);
    LcdHLine(right, static_cast<std::uint16_t>(r), cut, 0x0020);
    LcdHLine(0, bottom, cut, 0x0020);
    LcdHLine(right, bottom, cut, 0x0020);
  }
}

// Also called alone after a key, so it sets its paper instead of relying on what was drawn last.
void DrawSetVoltage() {
  GuiDrawState.BackColor = palette::kBlack;
  GuiDrawNumStrip16(100, 254, Milli3(DeviceStatus.voltaro.supply_set_mv, "V").text, NumStrip16, 0x0400);
}

void DrawSetLimit() {
  GuiDrawState.BackColor = palette::kBlack;
  GuiDrawNumStrip16(4, 254, Milli3(DeviceStatus.voltaro.supply_limit_ma, "A").text, NumStrip16, 0x8000);
}

// Kept apart from DrawMemoryBar so that storing a set repaints only the values. Set d is at index
// d - 1, and its column starts at 50, 155 or 260.
void DrawMemories() {
  SetTextStyle(kFont8x16, palette::kWhite, palette::kBlack);
  for (int d = 1; d <= 3; ++d) {
    const SupplyUserSet& set = DeviceStatus.voltaro.supply_user_sets[d - 1];
    const auto x = static_cast<std::uint16_t>(50 + 105 * (d - 1));
    GuiDrawState.ForeColor = palette::kWhite;
    GuiDrawString(x, 282, Milli3(set.millivolts, "V").text);
    GuiDrawState.ForeColor = 0xC100;
    GuiDrawString(x, 298, Milli3(set.milliamps, "A").text);
  }
}

void DrawMemoryBar() {
  SetTextStyle(kFont8x16, 0xFC00, palette::kBlack);
  GuiDrawState.HanziSize = 5;
  for (int d = 1; d <= 3; ++d) {
    char label[8];
    // "M1->" is 32 pixels wide from x 10, so it ends 8 pixels before its values at x 50. With the
    // terminator it takes 5 of the 8 bytes.
    std::snprintf(label, sizeof label, "M%d->", d);
    GuiDrawString(static_cast<std::uint16_t>(10 + 105 * (d - 1)), 290, label);
  }
  DrawMemories();
  LcdHLine(0, 280, 306, palette::kDarkGrey);
  LcdVLine(105, 280, 34, palette::kDarkGrey);
  LcdVLine(210, 280, 34, palette::kDarkGrey);
}

void DrawLock() {
  if (SupplyLocked()) {
    SetTextStyle(kFont8x16, palette::kYellow, palette::kBlack);
    GuiDrawState.HanziSize = 5;
    GuiDrawString(108, 231, Text(kTextLockMark));
  } else {
    // Clears the place where the mark is drawn; a mark wider than 48 pixels would leave a remnant.
    LcdFillRect(108, 231, 48, 16, palette::kBlack);
  }
}

// The order matters: the two background fills cover the whole screen and have to come first, and
// the black disc in DrawBezels has to precede the voltage scale. The needles are not drawn here
// but by the first Refresh.
void Draw() {
  ForgetDrawnReadings();
  WriteGaugeTablesB();
  GuiTileColorImage(0, 0, 480, 14, SupplyBandTile);
  LcdFillRect(0, 14, 480, 306, palette::kBlack);
  DrawBezels();
  DrawDecor();
  DrawPortName(42, "QC3.0 USB");
  DrawPortName(133, "MAIN OUT");
  DrawPortName(230, "USER SET.");
  DrawCurrentGaugeScale();
  DrawVoltageGaugeScale();
  ForgetGaugeNeedles();
  GuiDrawShadeImageKeyed(378, 220, SupplyHubSmall, palette::kWhite, 1);
  GuiDrawShadeImageKeyed(248, 118, SupplyHubLarge, palette::kWhite, 1);
  DrawUnit(279, 152, "xA");
  DrawUnit(380, 282, "V");
  // The three dashes run from x 377 to 394 with gaps of 4 pixels, the same width as the solid line
  // two rows below.
  LcdHLine(377, 280, 3, palette::kWhite);
  LcdHLine(384, 280, 4, palette::kWhite);
  LcdHLine(392, 280, 3, palette::kWhite);
  LcdHLine(377, 282, 18, palette::kWhite);
  DrawCornerMasks();
  DrawSetLimit();
  DrawSetVoltage();
  DrawMemoryBar();
  // The area is already black at this point, so an unlocked supply needs no clearing.
  if (SupplyLocked()) DrawLock();
  DrawBuzzerIcon(459, 20, palette::kBlack);
  GuiDrawGrayImage(2, 16, SupplyArrow, palette::kOrangeRed, palette::kBlack, 0);
}

void Refresh(kit::Ticks) {
  // Without a new supply tick nothing is read or drawn, however often the loop calls this.
  if (!TakeSupplyTick()) return;
  SetTextStyle(kFont12x24, palette::kWhite, palette::kBlack);
  const ChannelReading usb = ReadChannel(SimReadings.usb1_out);
  if (ReadingCache.Changed(SupplyReading::kUsb1Millivolts, usb.millivolts)) {
    GuiDrawNumStrip16(28, 72, Milli4(usb.millivolts, "V").text, NumStrip16, palette::kLightBlue);
  }
  if (ReadingCache.Changed(SupplyReading::kUsb1Milliamps, usb.milliamps)) {
    GuiDrawNumStrip16(28, 102, Milli4(usb.milliamps, "A").text, NumStrip16, palette::kLightBlue);
  }
  const ChannelReading main = ReadChannel(SimReadings.main_out);
  if (ReadingCache.Changed(SupplyReading::kMainMillivolts, main.millivolts)) {
    GuiDrawNumStrip24(4, 151, Milli4(main.millivolts, "V").text, NumStrip24, palette::kGreen);
    // The digits show the full reading while the needle stops at the end of its scale, so above 30
    // V only the digits go on changing.
    UpdateVoltageNeedle(main.millivolts);
  }
  if (ReadingCache.Changed(SupplyReading::kMainMilliamps, main.milliamps)) {
    GuiDrawNumStrip24(4, 187, Milli4(main.milliamps, "A").text, NumStrip24, palette::kRed);
    UpdateCurrentNeedle(main.milliamps);
    CcCvIndicator.Draw(main.milliamps, DeviceStatus.voltaro.supply_limit_ma, {420, 60, 444, 62, palette::kBlack});
  }
}

// dial_range stays null, which HandleSupplyKey allows; this screen does not show the range.
constexpr SupplyKeyRedraws kRedraws{
    .set_voltage = DrawSetVoltage,
    .set_limit = DrawSetLimit,
    .memories = DrawMemories,
    .lock = DrawLock,
};

}  // namespace

// Calls the kit's loop directly instead of RunScreen, because Draw already forgets the drawn
// readings.
int CarModeScreen() {
  return kit::RunScreenLoop({
      .draw = Draw,
      .refresh = Refresh,
      .clock = kit::ClockPlace{388, 24, palette::kCyan, palette::kBlack},
      .handle_key = [](std::uint8_t key) { return HandleSupplyKey(key, kRedraws); },
  });
}

}  // namespace voltaro
