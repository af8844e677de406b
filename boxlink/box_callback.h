#pragma once

#include <cstdint>

// Who wants to hear from the box besides the flows: kind 1 brings a status
// or error line of an update flow (no report), kind 0 a report the box sent
// unasked (no text). Called on the update worker and on the reader thread.
class BoxCallback {
 public:
  static constexpr int kReport = 0;
  static constexpr int kLine = 1;

  virtual ~BoxCallback() = default;
  virtual void Notify(int kind, const char* text, const std::uint8_t* report) = 0;
};
