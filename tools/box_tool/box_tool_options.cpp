/*
 * Turns the arguments into a BoxToolOptions in one pass from left to right, and holds the help
 * text. The first argument that cannot be accepted ends the pass with a reason in error, so
 * callers must look at error before the other fields. Options may stand before or after the
 * command, which is why rules that tie the two together are checked after the loop.
 */
#include "tools/box_tool/box_tool_options.h"

namespace {

struct Named {
  std::string_view name;
  BoxToolCommand command;
};
constexpr Named kCommands[] = {
    {"list", BoxToolCommand::kList},
    {"status", BoxToolCommand::kStatus},
    {"boot", BoxToolCommand::kBoot},
    {"flash", BoxToolCommand::kFlash},
};

constexpr std::string_view kSimulatedOption = "--simulated-box";

}  // namespace

BoxToolOptions ParseBoxToolOptions(std::span<const std::string_view> args) {
  BoxToolOptions options;
  // Returns a copy of the options as filled so far, so a refused result may still carry a command
  // or an image.
  const auto refuse = [&](std::string why) {
    options.error = std::move(why);
    return options;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Ends the parse at once and replaces a command already read: "list --help" shows the help.
    // What follows is not looked at, but a mistake before it has already been refused.
    if (arg == "-h" || arg == "--help") {
      options.command = BoxToolCommand::kHelp;
      return options;
    }
    if (arg == "-v" || arg == "--version") {
      options.command = BoxToolCommand::kVersion;
      return options;
    }
    if (arg == kSimulatedOption || arg.starts_with(std::string(kSimulatedOption) + "=")) {
      // The option's name has 15 characters, so for "--simulated-box=0x105,app" the value starts
      // at 16. The bare option has nothing to cut and, like one ending in "=", passes an empty
      // value on.
      const std::string_view value =
          arg.size() > kSimulatedOption.size() ? arg.substr(kSimulatedOption.size() + 1) : "";
      options.simulated = ParseSimulatedBox(value);
      if (!options.simulated) {
        return refuse("'" + std::string(value) + "' is no simulated box; give MODEL,MODE such as 0x105,app");
      }
      continue;
    }
    if (arg == "--image" || arg.starts_with("--image=")) {
      if (arg == "--image") {
        // Keeps args[++i] within the arguments. The next argument is taken as the file even if it
        // starts with a dash, and a repeated --image replaces the earlier one.
        if (i + 1 == args.size()) return refuse("--image needs a file");
        options.image = std::string(args[++i]);
      } else {
        options.image = std::string(arg.substr(8));
      }
      if (options.image->empty()) return refuse("--image needs a file");
      continue;
    }
    // Must come after the known options, since it refuses whatever else starts with a dash, a lone
    // "-" included.
    if (arg.starts_with("-")) return refuse("unknown option '" + std::string(arg) + "'");
    // Just one command is taken: "list status" is refused at "status".
    if (options.command != BoxToolCommand::kNone) return refuse("unexpected argument '" + std::string(arg) + "'");
    for (const Named& named : kCommands) {
      if (named.name == arg) options.command = named.command;
    }
    if (options.command == BoxToolCommand::kNone) return refuse("unknown command '" + std::string(arg) + "'");
  }
  if (options.command == BoxToolCommand::kNone) return refuse("no command given");
  // Checked only now because --image may come before the command, as in "--image new.bin flash".
  if (options.image && options.command != BoxToolCommand::kFlash) return refuse("--image belongs to flash");
  return options;
}

// The exit statuses repeat the constants in box_commands.h and must change with them.
std::string BoxToolHelp() {
  return "Usage: korvantis-box [--simulated-box[=MODEL,MODE]] COMMAND\n"
         "Talks to a box of the Korvantis family over USB.\n"
         "\n"
         "Commands:\n"
         "  list                 the boxes found, their mode and model\n"
         "  status               mode and model of the first box\n"
         "  boot                 sends a box that runs its application to its boot loader\n"
         "  flash [--image FILE] writes new firmware into the first box: the image for its\n"
         "                       model (from ~/.local/share/korvantis/firmware, the installed\n"
         "                       data folder, or the program), or FILE\n"
         "\n"
         "Options:\n"
         "  --simulated-box[=MODEL,MODE]  talks to a simulated box instead of the USB bus:\n"
         "                       MODEL a model code such as 0x105, MODE boot, app or\n"
         "                       silent (a box that never answers)\n"
         "                       (default 0x105,app)\n"
         "  -h, --help           shows this help\n"
         "  -v, --version        shows the version\n"
         "\n"
         "Exit status: 0 success, 1 the box or the update failed, 2 a wrong command line,\n"
         "3 no box found or the box is in use by another program.\n";
}
