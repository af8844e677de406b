#pragma once

#include <optional>
#include <string>

#include "tools/render/device_render.h"

struct RenderOptions : DeviceRenderRequest {
  std::string out;
  bool sheet = false;    // every screen and the menu, English above Chinese
  std::string scenario;  // a scenario file to run instead of one picture
  std::string out_dir;   // where its pictures go; empty: beside the file
};

inline constexpr char kRenderUsage[] =
    "usage: korvantis-render gallery --out FILE.png\n"
    "       korvantis-render DEVICE [--screen N] [--keys CODE,CODE,...] [--turns N] [--zoom Z]\n"
    "                               [--language en|zh] [--clock HH:MM:SS] [--hold NAME=VALUE]... --out FILE.png\n"
    "       korvantis-render DEVICE --sheet [--turns N] [--clock HH:MM:SS] [--hold NAME=VALUE]... --out FILE.png\n"
    "       korvantis-render --scenario FILE [--out-dir DIR]\n";

// The command line, or nullopt with what is wrong in `error`.
std::optional<RenderOptions> ParseRenderOptions(int argc, const char* const* argv, std::string& error);
