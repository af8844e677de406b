/*
 * Runs a screensaver in which a line of text slides along the top while a logo wanders below it.
 * Each 200 ms tick moves both by one step, wiping the old place before drawing the new one. The
 * logo heads for a random target in equal steps and picks another once it arrives. KEY_FUN1, short
 * or long, leaves.
 */
#include <cstdlib>
#include <cstring>

#include "devices/common/screen_loop.h"
#include "devices/solvane/draw.h"
#include "devices/solvane/images.h"
#include "devices/solvane/screens.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "platform/random_source.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"

namespace solvane {

namespace {

constexpr const char* kText = "SolvanePro";
constexpr int kCharWidth = 12;
constexpr int kLogoWidth = 160;
constexpr int kLogoHeight = 35;
// A new target equal to the logo's place is drawn again, but never forever.
constexpr int kTargetTries = 16;

struct Point {
  int x;
  int y;
  bool operator==(const Point&) const = default;
};

// The logo travels in fractional steps, so that it reaches targets in every
// direction; it is drawn at the whole part and lands exactly on the target.
struct Saver {
  int text_x = 0;
  double logo_x = 30;
  double logo_y = 30;
  Point drawn{30, 30};
  Point target{30, 30};
  int steps_left = 0;
  double step_x = 0;
  double step_y = 0;
};
Saver saver;

int TextWidth() { return kCharWidth * static_cast<int>(std::strlen(kText)); }

void Draw() {
  saver = Saver{};
  LcdFillRect(0, 0, 320, 240, palette::kBlack);
}

void MoveText() {
  LcdFillRect(U16(saver.text_x), 0, U16(TextWidth()), 24, palette::kBlack);
  // The text is 120 pixels wide, so it moves on up to x 200, where it ends at 320, and then starts
  // again at 0.
  saver.text_x = saver.text_x + 2 + TextWidth() > 320 ? 0 : saver.text_x + 2;
  DrawText(saver.text_x, 0, {kFont12x24, 16, palette::kWhite, palette::kBlack}, kText);
}

void PickTarget() {
  RandomSource& random = ActiveRandom();
  for (int i = 0; i < kTargetTries; ++i) {
    // x up to 159 keeps the 160 wide logo on the screen, and y up to 204 does the same for its 35
    // rows. Braces evaluate left to right, so x always takes the first random number.
    Point target{random.Next() % 160, random.Next() % 205};
    // Keeps targets below the 24 rows that the moving text wipes.
    if (target.y < 26) target.y = 30;
    // A target equal to the present place would give zero steps and a division by zero below.
    if (target == saver.drawn) continue;
    const int dx = target.x - saver.drawn.x;
    const int dy = target.y - saver.drawn.y;
    saver.target = target;
    // One step per pixel across: from (30, 30) to (70, 130) takes 40 steps of 1 and 2.5. A purely
    // vertical move counts rows instead.
    saver.steps_left = dx != 0 ? std::abs(dx) : std::abs(dy);
    saver.step_x = static_cast<double>(dx) / saver.steps_left;
    saver.step_y = static_cast<double>(dy) / saver.steps_left;
    return;
  }
}

void MoveLogo() {
  LcdFillRect(U16(saver.drawn.x), U16(saver.drawn.y), kLogoWidth, kLogoHeight, palette::kBlack);
  if (saver.steps_left == 0) PickTarget();
  if (saver.steps_left > 0) {
    saver.logo_x += saver.step_x;
    saver.logo_y += saver.step_y;
    if (--saver.steps_left == 0) {
      // Added fractions may end just short of the target, and the cast would then drop a pixel, so
      // the last step sets the exact place.
      saver.logo_x = saver.target.x;
      saver.logo_y = saver.target.y;
    }
    saver.drawn = {static_cast<int>(saver.logo_x), static_cast<int>(saver.logo_y)};
  }
  // The tint is drawn anew on each tick, even if no new target was found and the logo stays put.
  const auto tint = static_cast<std::uint16_t>(ActiveRandom().Next());
  GuiDrawGrayImage(U16(saver.drawn.x), U16(saver.drawn.y), SolvaneSaverLogo, tint, palette::kBlack, 0);
}

void Refresh(kit::Ticks taken) {
  if (!taken.Has(kit::kTick200ms)) return;
  MoveText();
  MoveLogo();
}

}  // namespace

int Screensaver() {
  return kit::RunScreenLoop({
      .draw = Draw,
      .ticks = kit::kTick200ms,
      .refresh = Refresh,
      .handle_key =
          [](std::uint8_t key) { return key == KEY_FUN1 || key == KEY_FUN1_LONG ? kLeaveScreen : kit::kStayOnScreen; },
  });
}

void ResetScreensaver() { saver = Saver{}; }

}  // namespace solvane
