#pragma once

#include <cstdint>

// Where a screen shows whether the main output regulates its current (CC)
// or its voltage (CV), and on what background.
struct RegulationPlace {
  std::uint16_t icon_x;
  std::uint16_t icon_y;
  std::uint16_t text_x;
  std::uint16_t text_y;
  std::uint16_t back;
};

// Redraws the icon and its text only when the state differs from the one
// drawn last.
void DrawRegulationIndicator(std::uint16_t main_milliamps, const RegulationPlace& place);
