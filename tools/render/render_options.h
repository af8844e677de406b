#pragma once

#include <optional>
#include <string>

#include "tools/render/device_render.h"

struct RenderOptions : DeviceRenderRequest {
  std::string out;
  bool sheet = false;  // every screen and the menu, English above Chinese
};

inline constexpr char kRenderUsage[] =
    "usage: korvantis-render gallery --out FILE.png\n"
    "       korvantis-render DEVICE [--screen N] [--keys CODE,CODE,...] [--turns N] [--zoom Z]\n"
    "                               [--language en|zh] [--clock HH:MM:SS] [--hold NAME=VALUE]... --out FILE.png\n"
    "       korvantis-render DEVICE --sheet [--turns N] [--clock HH:MM:SS] [--hold NAME=VALUE]... --out FILE.png\n";

// The command line, or nullopt with what is wrong in `error`.
std::optional<RenderOptions> ParseRenderOptions(int argc, const char* const* argv, std::string& error);
