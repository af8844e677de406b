#pragma once

#include <optional>
#include <ostream>
#include <string>

class MervoxBox;
class TerminalHost;

// Exit codes of korvantis-box.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;  // the box did not do what was asked, or the update failed
constexpr int kExitUsage = 2;   // the command line was wrong
constexpr int kExitNoBox = 3;   // no box found, or another program holds it

// The commands, each on its own MervoxBox. What they find goes to `out`,
// why they fail (and every line of a flow) to the host's error stream.

// One line per box found: "<index>  <mode>  model 0x<code>".
int ListBoxes(TerminalHost& host, std::ostream& out);
// The first box's mode ("Online", "Boot Mode", ...) and model, one line each.
int ShowStatus(MervoxBox& box, TerminalHost& host, std::ostream& out);
// Sends the first box to its boot loader and waits for it to come back there.
int SendToBootLoader(MervoxBox& box, TerminalHost& host, std::ostream& out);
// Writes the image (the file, or the one for the box's model) into the
// first box, sending it to its boot loader first when its application
// runs, and waits for it to come back online.
int FlashBox(MervoxBox& box, TerminalHost& host, std::ostream& out, const std::optional<std::string>& image_file);
