#pragma once

#include <cstdint>

#include "devices/common/regulation_indicator.h"

namespace voltaro {

// What the running screen last drew of the main output's regulation;
// forgotten as each screen starts.
extern kit::RegulationIndicator CcCvIndicator;

// Redraws the icon and its text, against the current limit, only when the
// state differs from the one drawn last.
void DrawRegulationIndicator(std::uint16_t main_milliamps, const kit::RegulationPlace& place);

}  // namespace voltaro
