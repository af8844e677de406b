/*
 * Paints a temperature-style level as a cone of horizontal lines that narrows downwards. All the
 * lines are painted on each call, so a falling level leaves no lit line behind.
 */
#include "devices/solvane/cone_gauge.h"

#include "devices/solvane/draw.h"
#include "gui/palette.h"
#include "gui/tint.h"
#include "runtime/lcd_target.h"

namespace solvane {

namespace {

constexpr int kLines = 38;
constexpr int kTop = 117;
constexpr int kWidth = 136;
constexpr int kInset[kLines] = {12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 18, 18, 19, 20, 20, 21, 22, 22, 23,
                                24, 25, 26, 27, 29, 30, 32, 33, 35, 36, 38, 40, 42, 44, 46, 49, 52, 56, 63};

}  // namespace

int ConeLevel(int value, int reference) {
  if (reference <= 0 || value <= 0) return 0;
  // Widened before multiplying to avoid overflow. A value of 225 against 450 gives 225 * 38 / 450
  // = 19, so 18 lines stay black and 20 are lit; level 0 still lights the bottom line.
  const long long level = static_cast<long long>(value) * kLines / reference;
  return level > kLines - 1 ? kLines - 1 : static_cast<int>(level);
}

void DrawCone(int x, int value, int reference) {
  const int dark_lines = kLines - 1 - ConeLevel(value, reference);
  for (int i = 0; i < kLines; ++i) {
    const int k = i - dark_lines;
    const std::uint16_t color = k < 0 ? palette::kBlack : PackRgb565((200 - 5 * k) / 8, 0, 0);
    LcdHLine(U16(kInset[i] + x), U16(kTop + i), U16(kWidth - 2 * kInset[i]), color);
  }
}

}  // namespace solvane
