#pragma once

#include <cstdint>
#include <vector>

#include "tools/render/png_writer.h"

// A lossless animated PNG of pictures that arrive with the time they were
// first shown. Each picture is compressed as it arrives, and only the
// rectangle that changed since the one before, so a long recording of a
// mostly still screen stays small and cheap; a picture equal to the one
// before only lengthens it. Every picture has the size of the first.
class ApngEncoder {
 public:
  // `at_ms` counts from the start of the recording and never goes back; a
  // picture shown at the same millisecond as the one before replaces it.
  void Add(const RgbImage& picture, std::int64_t at_ms);
  bool Empty() const noexcept { return frames_.empty(); }
  // The file, the last picture shown until `end_ms`; it plays in a loop.
  std::vector<std::uint8_t> Finish(std::int64_t end_ms) const;

 private:
  struct Frame {
    int x = 0, y = 0, width = 0, height = 0;
    std::int64_t at_ms = 0;
    std::vector<std::uint8_t> deflated;
    std::uint8_t corner[3] = {};  // the top-left pixel after this frame, for a filler frame
  };
  void Append(const RgbImage& picture, std::int64_t at_ms);

  std::vector<Frame> frames_;
  // The picture as the last frame leaves it, kept in one buffer that only
  // the changed rectangle is written into: a frame costs its rectangle, not
  // a copy of the whole picture.
  RgbImage last_;
  std::vector<std::uint8_t> under_last_;  // what the last frame's rectangle covered, should it be replaced
};
