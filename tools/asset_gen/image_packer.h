#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Packs raw pixel bytes (rows top down, no padding) into an image record:
// u16 width, u16 height, u16 packed length, then the LZO1X-1 stream. Empty
// when the stream would not fit the record's 16-bit length field (or
// liblzo2 fails).
std::vector<std::uint8_t> PackImageRecord(std::uint16_t width, std::uint16_t height,
                                          std::span<const std::uint8_t> pixels);
