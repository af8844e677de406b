#pragma once

#include <string>

#include "tools/render/png_writer.h"
#include "tools/render/render_options.h"

// One contact sheet of an instrument: every screen it can start on and its
// settings menu, English in the upper row and Chinese in the lower, each
// picture labelled. The screens are found by asking for screen 0, 1, ...
// until the task shows another; the menu by the first key code that opens
// it from screen 0. False (with a message in `error`) for an unknown device
// or a task that stops answering.
bool RenderSheet(const RenderOptions& options, RgbImage& sheet, std::string& error);
