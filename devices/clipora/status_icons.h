#pragma once

#include <cstdint>

namespace clipora {

// The row of status icons at the foot of the screens: the power plug on the
// left, then a pair chosen by `icon_set` (the Standard screen) or the pair
// of set 0 (the Simple and Analog Meter footers).

void DrawStandardStatusIcons();  // at y 304 on black
void DrawStandardIconPair();     // the chosen pair alone, after clearing its place
void DrawFooterIcons(std::uint16_t y, std::uint16_t back);

}  // namespace clipora
