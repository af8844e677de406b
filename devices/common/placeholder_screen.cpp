/*
 * Paints a fixed frame once, then loops until the task should leave, taking at most one key and
 * repainting the level bar and key strip on each turn. All positions derive from the LCD size in
 * `LcdTarget`, so the same code fits different screens. The bar and strip lie below the solid
 * block and inside the border, so repainting them leaves the frame intact.
 */
#include "devices/common/placeholder_screen.h"

#include <algorithm>

#include "runtime/key_codes.h"
#include "runtime/key_queue.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"
#include "runtime/task_flags.h"

namespace kit {

namespace {

constexpr std::uint16_t kBackground = 0x0841;
constexpr std::uint16_t kTrack = 0x2945;
constexpr std::uint16_t kLitKey = 0xFFE0;
constexpr int kBorder = 6;
// One cell per code from 0 to `KEY_KNOB2_LONG`; a higher code lights nothing.
constexpr int kKeyCells = KEY_KNOB2_LONG + 1;

void DrawFrame(std::uint16_t accent) {
  const std::uint16_t w = LcdTarget.lcd_width;
  const std::uint16_t h = LcdTarget.lcd_height;
  // The background covers the whole screen, so it has to come before the border and block.
  LcdFillRect(0, 0, w, h, kBackground);
  LcdFillRect(0, 0, w, kBorder, accent);
  LcdFillRect(0, static_cast<std::uint16_t>(h - kBorder), w, kBorder, accent);
  LcdFillRect(0, 0, kBorder, h, accent);
  LcdFillRect(static_cast<std::uint16_t>(w - kBorder), 0, kBorder, h, accent);
  // A solid block in the middle: the part of the screen a person (or a
  // script) looks at to know which device runs.
  LcdFillRect(static_cast<std::uint16_t>(w / 4), static_cast<std::uint16_t>(h / 4), static_cast<std::uint16_t>(w / 2),
              static_cast<std::uint16_t>(h / 4), accent);
}

// The bar length follows the main output's voltage (5 V to 25 V).
void DrawLevelBar(std::uint16_t accent) {
  const int w = LcdTarget.lcd_width;
  const int h = LcdTarget.lcd_height;
  const int track = w - 4 * kBorder;
  const int mv = SimReadings.main_out.millivolts;
  // At 15000 mV on a 240 px wide screen the track is 216 and the filled part 10000 * 216 / 20000 =
  // 108. The clamp keeps voltages outside the range from giving a negative or overlong bar.
  const int filled = std::clamp((mv - 5000) * track / 20000, 0, track);
  const auto y = static_cast<std::uint16_t>(h * 5 / 8);
  const auto x = static_cast<std::uint16_t>(2 * kBorder);
  LcdFillRect(x, y, static_cast<std::uint16_t>(filled), 12, accent);
  // Painting the rest of the track erases the end of a longer bar from the turn before.
  LcdFillRect(static_cast<std::uint16_t>(x + filled), y, static_cast<std::uint16_t>(track - filled), 12, kTrack);
}

void DrawKeyStrip(std::uint8_t last_key) {
  const int w = LcdTarget.lcd_width;
  const int h = LcdTarget.lcd_height;
  const int cell = (w - 4 * kBorder) / kKeyCells;
  const auto y = static_cast<std::uint16_t>(h * 6 / 8);
  // Code 0 means no key, so its place at the left stays background. Each cell is drawn one pixel
  // narrower than its pitch, which leaves a gap.
  for (int code = 1; code < kKeyCells; ++code) {
    const auto x = static_cast<std::uint16_t>(2 * kBorder + code * cell);
    LcdFillRect(x, y, static_cast<std::uint16_t>(cell - 1), 10, code == last_key ? kLitKey : kTrack);
  }
}

}  // namespace

void RunPlaceholderScreen(std::uint16_t accent) {
  DrawFrame(accent);
  std::uint8_t last_key = KEY_NONE;
  while (!TaskShouldLeave()) {
    // An empty queue leaves `last_key` alone, so the last cell stays lit until another key
    // arrives.
    if (const std::uint8_t key = KeyQueuePop(); key != KEY_NONE) last_key = key;
    DrawLevelBar(accent);
    DrawKeyStrip(last_key);
    LcdPresent();
  }
}

}  // namespace kit
