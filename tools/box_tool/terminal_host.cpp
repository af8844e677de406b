/*
 * Writes each message as one flushed line, with the progress bar lifted out of its way.
 */
#include "tools/box_tool/terminal_host.h"

void TerminalHost::Say(std::string_view text) {
  const std::lock_guard lock(saying_);
  progress_.Hide();
  err_ << text << '\n';
  err_.flush();
  progress_.Show();
}

void TerminalHost::ShowMessage(std::string_view text, MessageKind) { Say(text); }
