// korvantis-render: pictures of what the instrument screens draw, headless.
//
//   korvantis-render gallery --out FILE.png
//   korvantis-render DEVICE [--screen N] [--keys CODE,CODE,...] [--turns N] [--zoom Z] --out FILE.png
//
// DEVICE is one of the instruments (voltaro, calidor, clipora, corvane,
// shuntex, solvane). Its task runs with a fixed clock; each turn advances
// the simulation by 100 ms and pushes the next key code, if any; the LCD is
// written after the last turn (at least one turn per key).
#include <cstdio>
#include <string>

#include "tools/render/device_render.h"
#include "tools/render/gallery.h"
#include "tools/render/render_options.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = ParseRenderOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "korvantis-render: %s\n%s", error.c_str(), kRenderUsage);
    return 2;
  }
  RgbImage picture;
  if (options->device == "gallery") {
    picture = RenderGallery();
  } else if (!RenderDevice(*options, picture, error)) {
    std::fprintf(stderr, "korvantis-render: %s\n", error.c_str());
    return 1;
  }
  if (!WritePng(options->out, picture)) {
    std::fprintf(stderr, "korvantis-render: cannot write %s\n", options->out.c_str());
    return 1;
  }
  return 0;
}
