#pragma once

#include <ostream>
#include <span>
#include <string_view>

class MervoxBox;

// korvantis-box: the box link on the command line. `args` are the
// arguments after the program's name; the exit code comes back.
// `out_is_terminal` draws the progress bar.
int RunBoxTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, bool out_is_terminal);

// The box a running command talks to, for Ctrl+C to stop; nullptr between
// commands. Reading it is safe in a signal handler.
MervoxBox* BoxToolRunningBox();
