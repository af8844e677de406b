/*
 * Turns LCD frames into an enlarged RGB picture and feeds it to the animation encoder. The
 * constructor converts the whole first frame; Add converts the changed rows and hands over the
 * full picture with its time. Because picture_ persists between calls, a changed row missing from
 * the spans would keep its old pixels.
 */
#include "pages/lcd_recording.h"

#include <algorithm>
#include <cstring>

LcdRecording::LcdRecording(const QImage& shown, const QImage& backdrop, int scale)
    : backdrop_(backdrop.convertToFormat(QImage::Format_RGB32)),
      scale_(std::max(scale, 1)),
      picture_(shown.width() * scale_, shown.height() * scale_, 0) {
  ConvertRows(shown, 0, shown.height());
  encoder_.Add(picture_, 0);
}

void LcdRecording::Add(const QImage& shown, const RowSpans& changed, std::int64_t at_ms) {
  // `bottom` is exclusive and is cut to the image height.
  for (const RowSpan& span : changed) ConvertRows(shown, span.top, std::min(span.bottom, shown.height()));
  encoder_.Add(picture_, at_ms);
}

// A shown frame's pixels are either opaque or fully clear.
void LcdRecording::ConvertRows(const QImage& shown, int top, int bottom) {
  const int width = shown.width();
  const std::size_t stride = static_cast<std::size_t>(picture_.width) * 3;
  for (int y = top; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    const auto* under = reinterpret_cast<const QRgb*>(backdrop_.constScanLine(y));
    // With width 320 and scale 2 the stride is 1920 bytes, so LCD row 10 starts at byte 10 * 2 *
    // 1920 = 38400.
    std::uint8_t* out = &picture_.rgb[static_cast<std::size_t>(y) * scale_ * stride];
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = qAlpha(row[x]) == 0 ? under[x] : row[x];
      for (int copy = 0; copy < scale_; ++copy) {
        *out++ = static_cast<std::uint8_t>(qRed(pixel));
        *out++ = static_cast<std::uint8_t>(qGreen(pixel));
        *out++ = static_cast<std::uint8_t>(qBlue(pixel));
      }
    }
    // `out` now stands just past the first enlarged row, so `out - stride` is that row; at scale 3
    // it is copied to `out` and `out + stride`.
    for (int copy = 1; copy < scale_; ++copy) std::memcpy(out + (copy - 1) * stride, out - stride, stride);
  }
}
