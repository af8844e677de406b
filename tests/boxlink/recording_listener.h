/*
 * Turns the notifications of an update into lists a test can compare afterwards. Callbacks append
 * and getters copy under one mutex, so an update may run on another thread while the test reads.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "boxlink/update_listener.h"

// Keeps what an update told its listener: the lines, the progress bar as
// "range N", "pos N" and "text T", and how each run ended.
class RecordingListener final : public UpdateListener {
 public:
  void Line(std::string_view text) override { Add(lines_, std::string(text)); }
  // Range, position and text share one list, which keeps their order: a range of 10 followed by
  // position 3 reads "range 10", "pos 3".
  void ProgressRange(int maximum) override { Add(progress_, "range " + std::to_string(maximum)); }
  void ProgressPos(int position) override { Add(progress_, "pos " + std::to_string(position)); }
  void ProgressText(std::string_view text) override { Add(progress_, "text " + std::string(text)); }
  void Finished(const UpdateResult& result) override {
    std::lock_guard lock(mutex_);
    results_.push_back(result);
  }

  std::vector<std::string> lines() const { return Get(lines_); }
  std::vector<std::string> progress_log() const { return Get(progress_); }
  std::vector<UpdateResult> results() const {
    std::lock_guard lock(mutex_);
    return results_;
  }

 private:
  void Add(std::vector<std::string>& to, std::string entry) {
    std::lock_guard lock(mutex_);
    to.push_back(std::move(entry));
  }
  std::vector<std::string> Get(const std::vector<std::string>& from) const {
    std::lock_guard lock(mutex_);
    // The copy is made before the lock is released.
    return from;
  }

  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> progress_;
  std::vector<UpdateResult> results_;
};
