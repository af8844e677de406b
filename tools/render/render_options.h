#pragma once

#include <optional>
#include <string>

#include "tools/render/device_render.h"

struct RenderOptions : DeviceRenderRequest {
  std::string out;
};

inline constexpr char kRenderUsage[] =
    "usage: korvantis-render gallery --out FILE.png\n"
    "       korvantis-render DEVICE [--screen N] [--keys CODE,CODE,...] [--turns N] [--zoom Z] --out FILE.png\n";

// The command line, or nullopt with what is wrong in `error`.
std::optional<RenderOptions> ParseRenderOptions(int argc, const char* const* argv, std::string& error);
