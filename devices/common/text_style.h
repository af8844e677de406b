#pragma once

#include <cstdint>

namespace kit {

// Font and colours for the text drawn next.
void SetTextStyle(std::uint8_t font_id, std::uint16_t fore, std::uint16_t back);

}  // namespace kit
