#pragma once

#include <cstdint>

// A coordinate or size worked out in int, as the drawing calls take it.
// Screens are far smaller than 65536 pixels, so the value always fits.
inline std::uint16_t U16(int v) { return static_cast<std::uint16_t>(v); }
