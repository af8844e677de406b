#pragma once

#include "tools/render/png_writer.h"

// A sheet of everything the screen graphics library draws: every ASCII font
// and the Chinese sizes (from the sample text table), the digit strips and
// large numerals, the pictures in each orientation, the lines, shapes and
// meters; at 1:1 on the left and enlarged three times on the right.
RgbImage RenderGallery();
