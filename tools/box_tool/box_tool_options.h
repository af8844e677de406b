#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "boxlink/sim/simulated_bench.h"

enum class BoxToolCommand { kNone, kHelp, kVersion, kList, kStatus, kBoot, kFlash };

// What korvantis-box was asked to do.
struct BoxToolOptions {
  BoxToolCommand command = BoxToolCommand::kNone;
  std::optional<std::string> image;             // flash --image FILE
  std::optional<SimulatedBoxChoice> simulated;  // --simulated-box[=MODEL,MODE]
  std::string error;                            // why the command line was refused; empty when fine
};

// The arguments after the program's name.
BoxToolOptions ParseBoxToolOptions(std::span<const std::string_view> args);

// The text of --help.
std::string BoxToolHelp();
