#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Cuts dump text, fed in chunks of any size, into lines. A line keeps at
// most kMaxLine bytes; the rest of a longer line is dropped, since no record
// is that long and a tail cut out of the middle of a line is no record
// either. The line feed that ends a line is not part of it.
class DumpLineSplitter {
 public:
  static constexpr std::size_t kMaxLine = 1023;

  template <typename OnLine>
  void Feed(std::string_view chunk, OnLine&& on_line) {
    for (char c : chunk) {
      if (c == '\n') {
        on_line(std::string_view(line_.data(), length_));
        length_ = 0;
        in_line_ = false;
        continue;
      }
      in_line_ = true;
      if (length_ < kMaxLine) line_[length_++] = c;
    }
  }

  // Hands over a last line that has no line feed.
  template <typename OnLine>
  void Finish(OnLine&& on_line) {
    if (in_line_) on_line(std::string_view(line_.data(), length_));
    length_ = 0;
    in_line_ = false;
  }

 private:
  std::array<char, kMaxLine> line_{};
  std::size_t length_ = 0;
  bool in_line_ = false;
};
