/*
 * Appends what each call asked to a list under one mutex, and hands the lists out as copies, so a
 * test can look at them while another thread still adds to them. Progress and control calls share
 * one log and so keep their order among themselves. Messages and titled dialogs have lists of
 * their own, so their order relative to that log is not kept.
 */
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "runtime/host_ui.h"

// Remembers what the core asked of the host; answers save dialogs with a
// preset name. Safe to call from any thread.
class RecordingHost final : public HostUi {
 public:
  // Text and kind are added under one lock, so equal positions in the two lists belong to the same
  // message.
  void ShowMessage(std::string_view text, MessageKind kind) override {
    std::lock_guard lock(mutex_);
    messages_.emplace_back(text);
    kinds_.push_back(kind);
  }
  std::optional<std::string> AskSaveFileName(std::string_view) override {
    std::lock_guard lock(mutex_);
    return save_answer_;
  }
  std::optional<std::string> AskSaveFile(const SaveFileDialog& dialog) override {
    std::string line = "dialog " + std::string(dialog.title);
    for (const FileFilter& f : dialog.filters) line += " | " + std::string(f.label) + " " + std::string(f.pattern);
    if (dialog.confirm_overwrite) line += " | confirm overwrite";
    {
      std::lock_guard lock(mutex_);
      dialogs_.push_back(std::move(line));
    }
    // The lock above must be released by now, because AskSaveFileName takes the same mutex and
    // std::mutex cannot be locked twice by one thread.
    return AskSaveFileName(dialog.suggested_name);
  }
  void SetProgressRange(int maximum) override { Log("range " + std::to_string(maximum)); }
  void SetProgressPos(int position) override { Log("pos " + std::to_string(position)); }
  void SetProgressText(std::string_view text) override { Log("text " + std::string(text)); }
  // Hiding ids 3 and 5 logs "hide 3 5".
  void SetControlsVisible(std::span<const int> ids, bool visible) override {
    std::string line = visible ? "show" : "hide";
    for (int id : ids) line += " " + std::to_string(id);
    Log(line);
  }

  // The answer holds for every later save dialog until it is replaced; before the first call,
  // dialogs get no name.
  void AnswerSaveWith(std::optional<std::string> name) {
    std::lock_guard lock(mutex_);
    save_answer_ = std::move(name);
  }
  std::vector<std::string> messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
  }
  std::vector<MessageKind> kinds() const {
    std::lock_guard lock(mutex_);
    return kinds_;
  }
  // One line per titled save dialog: "dialog <title> | <label> <pattern> ...".
  std::vector<std::string> dialogs() const {
    std::lock_guard lock(mutex_);
    return dialogs_;
  }
  std::vector<std::string> progress_log() const {
    std::lock_guard lock(mutex_);
    return log_;
  }

 private:
  void Log(std::string line) {
    std::lock_guard lock(mutex_);
    log_.push_back(std::move(line));
  }
  mutable std::mutex mutex_;
  std::vector<std::string> messages_;
  std::vector<MessageKind> kinds_;
  std::vector<std::string> log_;
  std::vector<std::string> dialogs_;
  std::optional<std::string> save_answer_;
};
