#pragma once

#include <mutex>
#include <ostream>

#include "boxlink/update_listener.h"
#include "runtime/host_ui.h"
#include "tools/box_tool/terminal_progress.h"

// What the box link would show in the window, on a terminal instead: every
// message and every line of an update as a line on `err`, the progress bar
// on `out`. Nobody answers dialogs here.
class TerminalHost final : public HostUi, public UpdateListener {
 public:
  TerminalHost(std::ostream& out, std::ostream& err, bool out_is_terminal)
      : err_(err), progress_(out, out_is_terminal) {}

  // A line of the tool's own. Boxes greeted at once may speak at once, so
  // a line is written whole before the next begins.
  void Say(std::string_view text);

  void ShowMessage(std::string_view text, MessageKind kind) override;
  std::optional<std::string> AskSaveFileName(std::string_view) override { return std::nullopt; }
  void SetProgressRange(int maximum) override { progress_.SetRange(maximum); }
  void SetProgressPos(int position) override { progress_.SetPos(position); }
  void SetProgressText(std::string_view text) override { Say(text); }
  void SetControlsVisible(std::span<const int>, bool) override {}

  void Line(std::string_view text) override { Say(text); }
  void ProgressRange(int maximum) override { progress_.SetRange(maximum); }
  void ProgressPos(int position) override { progress_.SetPos(position); }
  void ProgressText(std::string_view text) override { Say(text); }
  // The exit code tells how it ended.
  void Finished(const UpdateResult&) override {}

 private:
  std::mutex saying_;
  std::ostream& err_;
  TerminalProgress progress_;
};
