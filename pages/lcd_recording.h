#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "runtime/row_spans.h"
#include "tools/render/apng_encoder.h"
#include "tools/render/png_writer.h"

// An animated picture of an LCD as its page shows it, `scale` times larger
// with every LCD pixel a sharp square; where the screen never drew, the
// bezel beneath shows. Only the rows a frame changed are converted.
class LcdRecording {
 public:
  // Starts with `shown`, the frame on the page (clear where the screen never
  // drew), at 0 ms; `backdrop` is what the page paints under it. Both have
  // the LCD's size.
  LcdRecording(const QImage& shown, const QImage& backdrop, int scale);

  // The page now shows `shown`, whose rows `changed` are new, since `at_ms`.
  void Add(const QImage& shown, const RowSpans& changed, std::int64_t at_ms);
  // The file bytes, the last frame shown until `end_ms`.
  std::vector<std::uint8_t> Finish(std::int64_t end_ms) const { return encoder_.Finish(end_ms); }

 private:
  void ConvertRows(const QImage& shown, int top, int bottom);

  QImage backdrop_;
  int scale_;
  RgbImage picture_;
  ApngEncoder encoder_;
};
