// korvantis-render: pictures of what the instrument screens draw, headless.
//
//   korvantis-render gallery --out FILE.png
//   korvantis-render DEVICE [--screen N] [--keys CODE,CODE,...] [--turns N] [--zoom Z]
//                           [--language en|zh] [--clock HH:MM:SS] [--hold NAME=VALUE]... --out FILE.png
//   korvantis-render DEVICE --sheet [--turns N] [--clock HH:MM:SS] [--hold NAME=VALUE]... --out FILE.png
//   korvantis-render --scenario FILE [--out-dir DIR]
//
// DEVICE is one of the instruments (voltaro, calidor, clipora, corvane,
// shuntex, solvane). Its task runs with a clock that starts at --clock
// (12:34:56 unless given) and advances with the turns; each turn advances
// the simulation by 100 ms and pushes the next key code, if any; the LCD is
// written after the last turn (at least one turn per key). A scenario file
// scripts keys, readings and time, with pictures and checks (tools/scenario).
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "tools/render/device_render.h"
#include "tools/render/gallery.h"
#include "tools/render/render_options.h"
#include "tools/render/sheet.h"
#include "tools/scenario/scenario_runner.h"

namespace {

constexpr char kHelp[] =
    "Usage: korvantis-render gallery --out FILE.png\n"
    "       korvantis-render DEVICE [--screen N] [--keys CODE,CODE,...] [--turns N] [--zoom Z]\n"
    "                               [--language en|zh] [--clock HH:MM:SS] [--hold NAME=VALUE]... --out FILE.png\n"
    "       korvantis-render DEVICE --sheet [--turns N] [--clock HH:MM:SS] [--hold NAME=VALUE]... --out FILE.png\n"
    "       korvantis-render --scenario FILE [--out-dir DIR]\n"
    "\n"
    "Writes a PNG picture of an instrument's screen, as its screen software draws it\n"
    "on simulated readings, without a display.\n"
    "\n"
    "  DEVICE               voltaro, calidor, clipora, corvane, shuntex or solvane;\n"
    "                       gallery draws the screen graphics library's own sheet\n"
    "  --screen N           the screen the instrument starts on (its screen_index)\n"
    "  --keys CODE,...      key codes pushed one per turn\n"
    "  --turns N            turns of 100 ms of simulated time (at least one per key)\n"
    "  --zoom Z             each LCD pixel as Z x Z pixels (1 to 16)\n"
    "  --language en|zh     the instrument's language, set after its start values\n"
    "                       as its menu would\n"
    "  --clock HH:MM:SS     the time of day at the first turn; the clock advances\n"
    "                       100 ms with every turn (default 12:34:56)\n"
    "  --hold NAME=VALUE    holds a declared reading (or all of them) at a number,\n"
    "                       min or max, the ends of its declared range\n"
    "  --sheet              one contact sheet of every screen and the settings menu,\n"
    "                       English above Chinese, each picture labelled\n"
    "  --out FILE.png       where the picture goes\n"
    "  --scenario FILE      runs a scenario: one step a line, # starts a comment\n"
    "  --out-dir DIR        where a scenario's pictures go (default: beside FILE)\n"
    "  -h, --help           shows this help\n"
    "  -v, --version        shows the version\n"
    "\n"
    "Scenario steps (time passes only in wait and hold, and after the last step\n"
    "until every record has its length):\n"
    "  device NAME          first: the instrument\n"
    "  language en|zh       its language after the start values     (before the\n"
    "  clock HH:MM:SS       the clock at the start (12:34:56)        first step\n"
    "  screen N             its screen_index after the start values  below)\n"
    "  set READING VALUE    holds a reading (main_out.millivolts ...) from the next tick\n"
    "  release READING      gives it back to the simulation\n"
    "  event NAME           an instrument event (handle-lifted ...)\n"
    "  press KEY            a click: FUN1 ... KNOB2_LONG (a name without KEY_) or a code\n"
    "  hold KEY MS          the key held down: its hold code every 500 ms, then the click\n"
    "  wait MS              simulated time passes, in 20 ms ticks (a multiple of 20)\n"
    "  snap FILE.png        the LCD now\n"
    "  record FILE.png MS   an animated PNG of the next MS milliseconds\n"
    "  expect pixel X Y #RRGGBB   the LCD pixel, as a snap shows it\n"
    "  expect matches FILE.png    the whole LCD equals this picture (read beside the\n"
    "                       scenario); on a difference FILE_actual.png and\n"
    "                       FILE_diff.png are written to DIR\n"
    "\n"
    "Exit status: 0 success (for a scenario: every expect held), 1 the picture\n"
    "could not be made or written (an expect failed), 2 a wrong command line\n"
    "(a scenario that does not parse).\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
    std::printf("korvantis-render %s\n", KORVANTIS_VERSION);
    return 0;
  }
  std::string error;
  const auto options = ParseRenderOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "korvantis-render: %s\n%s", error.c_str(), kRenderUsage);
    return 2;
  }
  if (!options->scenario.empty()) return RunScenarioFile(options->scenario, options->out_dir, std::cerr);
  RgbImage picture;
  if (options->device == "gallery") {
    picture = RenderGallery();
  } else if (options->sheet) {
    if (!RenderSheet(*options, picture, error)) {
      std::fprintf(stderr, "korvantis-render: %s\n", error.c_str());
      return 1;
    }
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
