/*
 * Takes korvantis-box from its arguments to an exit code. Help, version and a refused command line
 * are answered before anything is set up. The other commands run with a terminal host installed,
 * and a simulated box when asked for, until they return. While a command works on a single box,
 * that box's address is published for the interrupt handler.
 */
#include "tools/box_tool/box_tool.h"

#include <atomic>
#include <memory>

#include "boxlink/mervox_box.h"
#include "tools/box_tool/box_commands.h"
#include "tools/box_tool/box_tool_options.h"
#include "tools/box_tool/terminal_host.h"

namespace {

// Atomic because a signal handler may read it while RunCommand is under way.
std::atomic<MervoxBox*> running_box{nullptr};

// The host and, when asked for, the simulated box, for one run.
class Installed {
 public:
  Installed(TerminalHost& host, const std::optional<SimulatedBoxChoice>& simulated) {
    InstallHost(&host);
    if (simulated) bench_ = std::make_unique<SimulatedBench>(*simulated);
  }
  ~Installed() {
    // The bench goes first, while the host is still installed: the reverse of the constructor.
    bench_.reset();
    InstallHost(nullptr);
  }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;

 private:
  std::unique_ptr<SimulatedBench> bench_;
};

int RunCommand(const BoxToolOptions& options, TerminalHost& host, std::ostream& out) {
  // A listing opens its own boxes on several threads, so none is published and Ctrl+C ends the
  // program at once.
  if (options.command == BoxToolCommand::kList) return ListBoxes(host, out);
  MervoxBox box;
  running_box.store(&box, std::memory_order_release);
  int result = kExitFailed;
  switch (options.command) {
    case BoxToolCommand::kStatus: result = ShowStatus(box, host, out); break;
    case BoxToolCommand::kBoot: result = SendToBootLoader(box, host, out); break;
    case BoxToolCommand::kFlash: result = FlashBox(box, host, out, options.image); break;
    default: break;
  }
  // Withdrawn before box is destroyed, or an interrupt could reach a dead object.
  running_box.store(nullptr, std::memory_order_release);
  return result;
}

}  // namespace

MervoxBox* BoxToolRunningBox() { return running_box.load(std::memory_order_acquire); }

int RunBoxTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, bool out_is_terminal) {
  const BoxToolOptions options = ParseBoxToolOptions(args);
  if (!options.error.empty()) {
    err << "korvantis-box: " << options.error << "\nTry 'korvantis-box --help'.\n";
    return kExitUsage;
  }
  if (options.command == BoxToolCommand::kHelp) {
    out << BoxToolHelp();
    return kExitDone;
  }
  if (options.command == BoxToolCommand::kVersion) {
    out << "korvantis-box " << KORVANTIS_VERSION << '\n';
    return kExitDone;
  }
  TerminalHost host(out, err, out_is_terminal);
  // Declared after host, so it is destroyed first and the host outlives its installation.
  const Installed installed(host, options.simulated);
  return RunCommand(options, host, out);
}
