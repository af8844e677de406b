/*
 * Builds an animated PNG in two stages. Adding a picture compresses the rectangle that differs
 * from the last one and stores it with its start time. Finish then derives each delay from the
 * next frame's start, counts the frames the file will hold, and writes them in order. Delays too
 * long for one frame are continued by one-pixel fillers that repeat a colour already on the
 * screen.
 */
#include "tools/render/apng_encoder.h"

#include <algorithm>
#include <cstring>

#include "tools/render/png_chunks.h"

namespace {

// A frame's delay is a 16-bit count of milliseconds; longer ones go on in
// one-pixel frames that change nothing.
constexpr std::int64_t kLongestDelayMs = 65535;

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The smallest rectangle holding every pixel that differs; empty when none does.
Rect Changed(const RgbImage& from, const RgbImage& to) {
  // Rows are compared whole, three bytes a pixel without padding, so both pictures must have the
  // same size.
  const std::size_t stride = static_cast<std::size_t>(to.width) * 3;
  int top = -1, bottom = -1;
  for (int y = 0; y < to.height; ++y) {
    if (std::memcmp(&from.rgb[y * stride], &to.rgb[y * stride], stride) != 0) {
      if (top < 0) top = y;
      bottom = y;
    }
  }
  if (top < 0) return {};
  int left = to.width, right = -1;
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* a = &from.rgb[y * stride];
    const std::uint8_t* b = &to.rgb[y * stride];
    // Each row is searched only outside the bounds found so far, since a difference between them
    // cannot widen the rectangle. Differences at (5,2) and (9,4) give x 5, y 2, width 5, height 3.
    for (int x = 0; x < left; ++x) {
      if (std::memcmp(a + x * 3, b + x * 3, 3) != 0) {
        left = x;
        break;
      }
    }
    for (int x = to.width - 1; x > right; --x) {
      if (std::memcmp(a + x * 3, b + x * 3, 3) != 0) {
        right = x;
        break;
      }
    }
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

void PutFrameControl(std::vector<std::uint8_t>& out, std::uint32_t& sequence, int x, int y, int width, int height,
                     std::int64_t delay_ms) {
  std::vector<std::uint8_t> control;
  PutPngU32(control, sequence++);
  for (int v : {width, height, x, y}) PutPngU32(control, static_cast<std::uint32_t>(v));
  // Holds 16 bits, so callers pass at most kLongestDelayMs. The 1000 after it is the denominator,
  // which makes the unit a millisecond.
  PutPngU16(control, static_cast<std::uint16_t>(delay_ms));
  PutPngU16(control, 1000);
  control.push_back(0);  // dispose: leave the frame as it is
  control.push_back(0);  // blend: replace what is under it
  PutPngChunk(out, "fcTL", control);
}

}  // namespace

// With times that never go back, replacing a frame of the same millisecond keeps the stored times
// strictly rising. Finish relies on this for delays of at least 1 ms.
void ApngEncoder::Add(const RgbImage& picture, std::int64_t at_ms) {
  if (!frames_.empty() && at_ms <= frames_.back().at_ms) {
    // Shown for no time at all: the picture before it is the base again.
    frames_.pop_back();
    last_ = before_;
    if (frames_.empty()) last_ = RgbImage();
  }
  Append(picture, at_ms);
}

void ApngEncoder::Append(const RgbImage& picture, std::int64_t at_ms) {
  Frame frame;
  frame.at_ms = at_ms;
  // The first frame covers the whole picture, and Finish takes the size of the file from it.
  if (frames_.empty()) {
    frame.width = picture.width;
    frame.height = picture.height;
  } else {
    const Rect changed = Changed(last_, picture);
    // No frame is stored, so the one before stays until the next change and its delay grows by
    // itself.
    if (changed.width == 0) return;
    frame.x = changed.x;
    frame.y = changed.y;
    frame.width = changed.width;
    frame.height = changed.height;
  }
  frame.deflated = DeflateRows(picture, frame.x, frame.y, frame.width, frame.height);
  // Taken from the picture's corner, not the rectangle's, because fillers are drawn at 0,0.
  std::copy_n(picture.rgb.begin(), 3, frame.corner);
  frames_.push_back(std::move(frame));
  before_ = std::move(last_);
  last_ = picture;
}

std::vector<std::uint8_t> ApngEncoder::Finish(std::int64_t end_ms) const {
  std::vector<std::uint8_t> out;
  if (frames_.empty()) return out;
  PutPngStart(out, frames_.front().width, frames_.front().height);

  // Each frame's delay, and the filler frames the long ones need.
  std::vector<std::int64_t> delays;
  std::uint32_t frame_count = 0;
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    // The last frame lasts at least 1 ms, even if end_ms is not after its start.
    const std::int64_t until = i + 1 < frames_.size() ? frames_[i + 1].at_ms : std::max(end_ms, frames_[i].at_ms + 1);
    const std::int64_t delay = until - frames_[i].at_ms;
    delays.push_back(delay);
    // Rounds up: 65535 ms needs one frame, 70000 ms needs 1 + 69999 / 65535 = 2. It must match the
    // loop below, as the count is written ahead of the frames.
    frame_count += static_cast<std::uint32_t>(1 + (delay - 1) / kLongestDelayMs);
  }
  std::vector<std::uint8_t> animation;
  PutPngU32(animation, frame_count);
  PutPngU32(animation, 0);  // plays forever
  PutPngChunk(out, "acTL", animation);

  // One counter numbers the fcTL and fdAT chunks together, fillers included. IDAT carries no
  // number, so the first frame uses 0 and the second uses 1 and 2.
  std::uint32_t sequence = 0;
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    const Frame& frame = frames_[i];
    std::int64_t left = delays[i];
    PutFrameControl(out, sequence, frame.x, frame.y, frame.width, frame.height, std::min(left, kLongestDelayMs));
    if (i == 0) {
      PutPngChunk(out, "IDAT", frame.deflated);
    } else {
      std::vector<std::uint8_t> data;
      PutPngU32(data, sequence++);
      data.insert(data.end(), frame.deflated.begin(), frame.deflated.end());
      PutPngChunk(out, "fdAT", data);
    }
    left -= std::min(left, kLongestDelayMs);
    // For 70000 ms the frame itself took 65535, and one filler takes the remaining 4465.
    while (left > 0) {
      RgbImage pixel(1, 1, 0);
      std::copy_n(frame.corner, 3, pixel.rgb.begin());
      PutFrameControl(out, sequence, 0, 0, 1, 1, std::min(left, kLongestDelayMs));
      std::vector<std::uint8_t> data;
      PutPngU32(data, sequence++);
      const std::vector<std::uint8_t> deflated = DeflateRows(pixel, 0, 0, 1, 1);
      data.insert(data.end(), deflated.begin(), deflated.end());
      PutPngChunk(out, "fdAT", data);
      left -= std::min(left, kLongestDelayMs);
    }
  }
  PutPngChunk(out, "IEND", {});
  return out;
}
