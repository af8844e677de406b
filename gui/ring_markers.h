#pragma once

#include <cstdint>

// The 13 tick sprites along the upper left quarter of a ring of radius
// about 75: sprite 0 at the top, 12 at the left. Each is dx, dy, width,
// height (u8 each, relative to the top-left corner of the ring's square)
// followed by width * height coverage bytes, rows top down.
inline constexpr int kRingMarkerCount = 13;
extern const std::uint8_t* const kRingMarkerSprites[kRingMarkerCount];
