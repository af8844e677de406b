#pragma once

#include <cstdint>
#include <vector>

#include "tools/render/png_writer.h"

// The pieces a still and an animated PNG share.
void PutPngU32(std::vector<std::uint8_t>& out, std::uint32_t v);
void PutPngU16(std::vector<std::uint8_t>& out, std::uint16_t v);
// A chunk: length, type, data and the CRC over type and data.
void PutPngChunk(std::vector<std::uint8_t>& out, const char type[5], const std::vector<std::uint8_t>& data);
// The signature and the header of a truecolour picture of that size.
void PutPngStart(std::vector<std::uint8_t>& out, int width, int height);
// The zlib stream of the rectangle's rows, each with filter "up".
std::vector<std::uint8_t> DeflateRows(const RgbImage& image, int x, int y, int width, int height,
                                      PngCompression compression = PngCompression::kSmall);
