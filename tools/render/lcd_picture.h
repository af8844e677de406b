#pragma once

#include "runtime/virtual_lcd.h"
#include "tools/render/png_writer.h"

// The surface as it would show on the page, enlarged `zoom` times (each
// pixel a zoom x zoom square). Never-drawn pixels keep the key colour.
RgbImage LcdPicture(const VirtualLcd& lcd, int zoom);

// Copies `part` into `into` with its top-left corner at (x, y).
void Paste(RgbImage& into, const RgbImage& part, int x, int y);
