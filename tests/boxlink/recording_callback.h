/*
 * Stores what a box hands to its callback, often on the reader's thread, for a test to look at
 * from its own. One mutex guards both lists, and the getters return copies, which stay valid while
 * more arrives.
 */
#pragma once

#include <array>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "boxlink/box_callback.h"
#include "boxlink/box_protocol.h"

// Keeps the lines of the update flows and the reports the box sent unasked.
class RecordingCallback final : public BoxCallback {
 public:
  void Notify(int kind, const char* text, const std::uint8_t* report) override {
    std::lock_guard lock(mutex_);
    if (kind == kLine) lines_.emplace_back(text);
    if (kind == kReport) {
      std::array<std::uint8_t, kBoxReportSize> copy;
      // Reads a full kBoxReportSize bytes, so a report must never be shorter.
      std::memcpy(copy.data(), report, copy.size());
      reports_.push_back(copy);
    }
  }
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::array<std::uint8_t, kBoxReportSize>> reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::array<std::uint8_t, kBoxReportSize>> reports_;
};
