#pragma once

#include <cstdint>

#include "gui/image_record.h"

// Draws columns [first_column, first_column + width) of a coverage picture
// (one byte a pixel) with their top left at x, y: coverage under
// `paper_below` shows GuiDrawState.BackColor, the rest the colour scaled by
// it. The numerals and the digit strips are drawn this way.
void DrawCoverageColumns(const UnpackedImage& coverage, int x, int y, int first_column, int width, int paper_below,
                         std::uint16_t color);
