#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

#include "boxlink/mervox_box.h"
#include "tools/box_tool/box_tool.h"

namespace {

// Ctrl+C during a flash ends it at the next page boundary rather than in
// the middle of a page; a second Ctrl+C ends the program at once.
void OnInterrupt(int) {
  if (MervoxBox* box = BoxToolRunningBox(); box != nullptr && !box->StopRequested()) {
    box->RequestStop();
    return;
  }
  std::signal(SIGINT, SIG_DFL);
  std::raise(SIGINT);
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGINT, OnInterrupt);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return RunBoxTool(args, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
}
