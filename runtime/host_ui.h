#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the core asks of whoever shows the program. Every call may come from
// any thread; the host runs the real work on its UI thread, and modal calls
// block the caller until the user has answered.
class HostUi {
 public:
  enum class MessageKind { kInformation, kError };

  virtual ~HostUi() = default;

  // A modal message box with one OK button.
  virtual void ShowMessage(std::string_view text, MessageKind kind = MessageKind::kInformation) = 0;
  // A modal save-file dialog; nullopt when the user cancels.
  virtual std::optional<std::string> AskSaveFileName(std::string_view suggested_name) = 0;

  // The same dialog with a caption and file-type filters. A filter's label is
  // shown as it stands, e.g. "TXT(*.txt)" with the pattern "*.txt". Hosts that
  // cannot show captions or filters fall back to the plain dialog.
  struct FileFilter {
    std::string_view label;
    std::string_view pattern;
  };
  struct SaveFileDialog {
    std::string_view title;
    std::string_view suggested_name;
    std::span<const FileFilter> filters;
    bool confirm_overwrite = true;
  };
  virtual std::optional<std::string> AskSaveFile(const SaveFileDialog& dialog) {
    return AskSaveFileName(dialog.suggested_name);
  }

  // The firmware update's progress bar: range 0..maximum, position, window text.
  virtual void SetProgressRange(int maximum) = 0;
  virtual void SetProgressPos(int position) = 0;
  virtual void SetProgressText(std::string_view text) = 0;

  // Shows or hides controls of the shown page by their control numbers.
  virtual void SetControlsVisible(std::span<const int> control_ids, bool visible) = 0;
};

// The installed host, or a headless one that answers nothing and prints
// messages on stderr.
HostUi& Host();
void InstallHost(HostUi* host);  // nullptr restores the headless one
