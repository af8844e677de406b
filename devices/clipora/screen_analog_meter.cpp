/*
 * Runs a live dial screen: Draw paints the fixed parts, then Refresh replaces the figures and the
 * needle. Both readings start as random numbers, pass through the shared simulation readings and
 * are shown as SimWrite returns them, so a held value reaches the screen too.
 */
#include <algorithm>
#include <cstdio>

#include "devices/clipora/digit_images.h"
#include "devices/clipora/images.h"
#include "devices/clipora/round_meter.h"
#include "devices/clipora/round_meter_geometry.h"
#include "devices/clipora/screens.h"
#include "devices/clipora/status_icons.h"
#include "devices/common/screen_loop.h"
#include "devices/common/speaker_icon.h"
#include "devices/needle_tables/needle_tables.h"
#include "gui/draw_state.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui_assets/numbers_images.h"
#include "platform/random_source.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_holds.h"
#include "runtime/sim_readings.h"

namespace clipora {

namespace {

// Fills the box and also backs the digits, so the two must stay equal.
constexpr std::uint16_t kReadingBox = 0x1801;

// The "A" under the hub stands on the sign of direct current.
void DrawUnit() {
  GuiDrawGrayImage(108, 140, ClipUnitAmps, palette::kWhite, 0x0861, 0);
  LcdFillRect(106, 160, 28, 2, palette::kWhite);
  // The dashes start at x 106, 117 and 128; the last ends level with the solid line above.
  for (int i = 0; i < 3; ++i) LcdFillRect(static_cast<std::uint16_t>(106 + 11 * i), 164, 6, 2, palette::kWhite);
}

// Lines that widen and brighten toward the viewer, a floor under the dial.
void DrawFloor() {
  for (int i = 0; i < 6; ++i) {
    const auto level = static_cast<std::uint16_t>(2 + 2 * i);
    // Green has six bits in RGB565 and the others five, so doubling it keeps the shade grey.
    const auto shade = static_cast<std::uint16_t>(level << 11 | (2 * level) << 5 | level);
    // Each line grows by 8 pixels on both sides, from 100 wide at x 70 to 180 at x 30, so all stay
    // centred on x 120.
    LcdHLine(static_cast<std::uint16_t>(70 - 8 * i), static_cast<std::uint16_t>(242 + 2 * i),
             static_cast<std::uint16_t>(100 + 16 * i), shade);
  }
}

void Draw() {
  LcdFillRect(0, 0, 240, 320, palette::kBlack);
  DrawRoundMeter();
  DrawUnit();
  DrawFloor();
  DrawFooterIcons(296, palette::kBlack);
  LcdFillRect(66, 180, 110, 36, kReadingBox);
  kit::DrawSpeakerIcon(222, 3, {.tint = palette::kWhite, .back = palette::kBlack, .cross = 0x8420});
}

// New readings on every 100 ms tick, like the Standard screen's sweep.
void Refresh(kit::Ticks taken) {
  // The loop also takes the 200 ms flag; a turn with that flag alone changes nothing.
  if (!taken.Has(kit::kTick100ms)) return;
  RandomSource& random = ActiveRandom();
  const auto millivolts =
      SimWrite(SimReadings.clipora.clip_millivolts, static_cast<std::uint16_t>(random.Next() / 10 + 3000));
  const auto milliamps = SimWrite(SimReadings.clipora.clip_milliamps, static_cast<std::uint16_t>(random.Next() / 10));
  char text[16];
  std::snprintf(text, sizeof text, "%4.3fV", millivolts / 1000.0);
  DrawDigitImages(34, 256, text, palette::kWhite, palette::kBlack);
  std::snprintf(text, sizeof text, "%4.3fA", milliamps / 1000.0);
  GuiDrawState.BackColor = kReadingBox;
  GuiDrawNumStrip20(68, 183, text, NumStrip20, palette::kGreen);
  // Only the needle is capped: 4500 mA reads 4.500A while the needle rests at 4000, the last
  // current the scale's geometry is valid for.
  MoveRoundMeterNeedle(std::min(milliamps, kRoundMeterFullScale));
}

int HandleKey(std::uint8_t key) { return key == KEY_FUN1_LONG ? 0 : kit::kStayOnScreen; }

}  // namespace

// The tables are written before the loop starts, because the dial is drawn from them.
int AnalogMeterScreen() {
  WriteCliporaMeterTables();
  return kit::RunScreenLoop(
      {.draw = Draw,
       .ticks = kit::kTick100ms | kit::kTick200ms,
       .refresh = Refresh,
       .clock = kit::ClockPlace{4, 3, palette::kWhite, palette::kBlack, kit::ClockFormat::kBlinkingMinutes},
       .handle_key = HandleKey,
       .drain_keys_on_entry = true});
}

}  // namespace clipora
