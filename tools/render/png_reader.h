#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/render/png_writer.h"

// Reads back the pictures this program writes: 8-bit truecolour PNGs
// without interlace, with any row filter. False, with the reason in
// `error`, for anything else or a damaged file.
bool DecodePng(const std::vector<std::uint8_t>& file, RgbImage& image, std::string& error);
bool ReadPng(const std::string& path, RgbImage& image, std::string& error);

// Inflates `zdata` into `height` filtered rows of `width` RGB pixels and
// paints them into `into` with their top-left corner at (x, y), which the
// caller has checked lies inside. False when the data does not decode.
bool PaintPngRows(const std::vector<std::uint8_t>& zdata, int x, int y, int width, int height, RgbImage& into);
