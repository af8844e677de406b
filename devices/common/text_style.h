#pragma once

#include <cstdint>

#include "gui/fonts.h"

namespace kit {

// Font and colours for the text drawn next.
void SetTextStyle(FontId font, std::uint16_t fore, std::uint16_t back);

}  // namespace kit
