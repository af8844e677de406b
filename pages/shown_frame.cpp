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

namespace {

// The key colour becomes clear, every other pixel opaque; true when clear.
bool ConvertPixel(SurfacePixel p, QRgb& out) {
  const bool clear = p == kLcdKeyColor;
  out = clear ? 0u : (0xFF000000u | p);
  return clear;
}

// One row; returns how many pixels came out clear. Done in blocks of a
// fixed size so that the compiler turns each block into a few vector
// operations even where it vectorises only loops it needs no scalar
// remainder for.
int ConvertRow(const SurfacePixel* __restrict src, QRgb* __restrict out, int width) {
  constexpr int kBlock = 16;
  int clear_pixels = 0;
  int x = 0;
  for (; x + kBlock <= width; x += kBlock) {
    int clear_in_block = 0;
    for (int k = 0; k < kBlock; ++k) clear_in_block += ConvertPixel(src[x + k], out[x + k]);
    clear_pixels += clear_in_block;
  }
  for (; x < width; ++x) clear_pixels += ConvertPixel(src[x], out[x]);
  return clear_pixels;
}

}  // namespace

void ShownFrame::ConvertRows(const FrameHandoff::Frame& frame, int top, int bottom) {
  const int width = frame.width;
  for (int y = top; y < bottom; ++y) {
    const int clear_pixels = ConvertRow(frame.pixels + static_cast<std::size_t>(y) * width,
                                        reinterpret_cast<QRgb*>(image_.scanLine(y)), width);
    int& counted = clear_in_row_[static_cast<std::size_t>(y)];
    clear_pixels_ += clear_pixels - counted;
    counted = clear_pixels;
  }
}
