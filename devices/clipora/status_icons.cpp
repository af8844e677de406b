/*
 * Draws the foot row by tinting grey images over a given background. The Standard screen's pair
 * follows the icon set in use and can be redrawn alone; the footer keeps to set 0 and takes its
 * height and background from the caller.
 */
#include "devices/clipora/status_icons.h"

#include "devices/clipora/choices.h"
#include "devices/clipora/images.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "runtime/lcd_target.h"

namespace clipora {

namespace {

struct IconPair {
  const std::uint8_t* left;
  std::uint16_t left_color;
  const std::uint8_t* right;
  std::uint16_t right_color;
};

constexpr std::uint16_t kPlugColor = palette::kGreen;

const IconPair& PairOf(std::uint16_t set) {
  static const IconPair kPairs[kIconSets] = {
      {ClipIconThermometer, 0xFD20, ClipIconShield, palette::kCyan},
      {ClipIconBattery, palette::kYellow, ClipIconCable, palette::kLightGrey},
      {ClipIconUsb, 0x5D1F, ClipIconBolt, palette::kYellow},
  };
  // A set number past the table falls back to the first pair instead of reading beyond the array.
  return kPairs[set < kIconSets ? set : 0];
}

void DrawPair(const IconPair& pair, std::uint16_t y, std::uint16_t back) {
  GuiDrawGrayImage(110, y, pair.left, pair.left_color, back, 0);
  GuiDrawGrayImage(195, y, pair.right, pair.right_color, back, 0);
}

}  // namespace

void DrawStandardStatusIcons() {
  GuiDrawGrayImage(25, 304, ClipIconPlug, kPlugColor, palette::kBlack, 0);
  DrawStandardIconPair();
}

void DrawStandardIconPair() {
  // Clearing starts at x 90, right of the plug's place at x 25, so changing the pair leaves the
  // plug standing.
  LcdFillRect(90, 304, 140, 16, palette::kBlack);
  DrawPair(PairOf(IconSet()), 304, palette::kBlack);
}

void DrawFooterIcons(std::uint16_t y, std::uint16_t back) {
  GuiDrawGrayImage(25, y, ClipIconPlug, kPlugColor, back, 0);
  DrawPair(PairOf(0), y, back);
}

}  // namespace clipora
