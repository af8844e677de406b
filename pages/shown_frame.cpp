#include "pages/shown_frame.h"

#include <cstdint>

// Every pixel is either opaque or fully clear, so premultiplied alpha is the
// plain value; a frame without clear pixels is marked opaque, which Qt copies
// instead of blending.
void ShownFrame::Update(const FrameHandoff::Frame& frame) {
  if (image_.width() != frame.width || image_.height() != frame.height) {
    image_ = QImage(frame.width, frame.height, QImage::Format_ARGB32_Premultiplied);
    clear_in_row_.assign(static_cast<std::size_t>(frame.height), 0);
    clear_pixels_ = 0;
    ConvertRows(frame, 0, frame.height);
  } else {
    for (const RowSpan& span : frame.changed) ConvertRows(frame, span.top, span.bottom);
  }
  image_.reinterpretAsFormat(clear_pixels_ != 0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

void ShownFrame::Reset() {
  image_ = QImage();
  clear_in_row_.clear();
  clear_pixels_ = 0;
}

void ShownFrame::ConvertRows(const FrameHandoff::Frame& frame, int top, int bottom) {
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    const SurfacePixel* src = frame.pixels + static_cast<std::size_t>(y) * frame.width;
    // Branch-free, so that the compiler can do several pixels at once.
    int clear_pixels = 0;
    for (int x = 0; x < frame.width; ++x) {
      const bool clear = src[x] == kLcdKeyColor;
      clear_pixels += clear;
      row[x] = clear ? 0u : (0xFF000000u | src[x]);
    }
    int& counted = clear_in_row_[static_cast<std::size_t>(y)];
    clear_pixels_ += clear_pixels - counted;
    counted = clear_pixels;
  }
}
