// korvantis-art: the developer's tool that makes the screen art sources.
// Not part of the build: it reads this machine's fonts, the build never does.
//
//   korvantis-art hanzi ROOT          bring resources/screen/hanzi/ in line with
//                                     every text table (see capture_hanzi.sh)
//   korvantis-art fonts FOLDER        capture the six ASCII .font sources (once)
//   korvantis-art numbers FOLDER      draw the digit strips and large numerals
//   korvantis-art markers FILE        draw the ring-marker sprites
#include <cstdio>
#include <string>

#include "tools/asset_gen/capture/ascii_capture.h"
#include "tools/asset_gen/capture/hanzi_capture.h"
#include "tools/asset_gen/capture/marker_art.h"
#include "tools/asset_gen/capture/number_art.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: korvantis-art hanzi ROOT | fonts FOLDER | numbers FOLDER | markers FILE\n");
    return 2;
  }
  const std::string command = argv[1];
  const std::string where = argv[2];
  bool ok = false;
  if (command == "hanzi") {
    ok = CaptureHanzi(where);
  } else if (command == "fonts") {
    ok = CaptureAsciiFonts(where);
  } else if (command == "numbers") {
    ok = DrawNumberArt(where);
  } else if (command == "markers") {
    ok = DrawRingMarkers(where);
  } else {
    std::fprintf(stderr, "unknown command %s\n", command.c_str());
    return 2;
  }
  return ok ? 0 : 1;
}
