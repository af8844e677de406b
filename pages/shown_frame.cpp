#include "pages/shown_frame.h"

#include <algorithm>
#include <cstdint>

// Every pixel is either opaque or fully clear, so premultiplied alpha is the
// plain value; a frame without clear pixels is marked opaque, which Qt copies
// instead of blending.
void ShownFrame::Update(const FrameHandoff::Frame& frame) {
  if (image_.width() != frame.width || image_.height() != frame.height) {
    image_ = QImage(frame.width, frame.height, QImage::Format_ARGB32_Premultiplied);
    clear_in_row_.assign(static_cast<std::size_t>(frame.height), 0);
    clear_pixels_ = 0;
    Convert(frame, RowSpan{0, frame.height});
  } else {
    for (const RowSpan& span : frame.changed) Convert(frame, span);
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

// Converts one pixel over what was shown there. Returns whether it came out
// clear, or with `kReplacing` how many more pixels are clear than before
// (-1, 0 or 1): a clear pixel is shown as 0, an opaque one never is. Reading
// what was shown costs a whole row twice the time, so only part of a row,
// whose other part keeps its clear pixels, pays for it.
template <bool kReplacing>
int ReplacePixel(SurfacePixel p, QRgb& out) {
  const int was_clear = kReplacing && out == 0u;
  return static_cast<int>(ConvertPixel(p, out)) - was_clear;
}

// Done in blocks of a fixed size so that the compiler turns each block into
// a few vector operations even where it vectorises only loops it needs no
// scalar remainder for.
template <bool kReplacing>
int ConvertRow(const SurfacePixel* __restrict src, QRgb* __restrict out, int width) {
  constexpr int kBlock = 16;
  int counted = 0;
  int x = 0;
  for (; x + kBlock <= width; x += kBlock) {
    int in_block = 0;
    for (int k = 0; k < kBlock; ++k) in_block += ReplacePixel<kReplacing>(src[x + k], out[x + k]);
    counted += in_block;
  }
  for (; x < width; ++x) counted += ReplacePixel<kReplacing>(src[x], out[x]);
  return counted;
}

}  // namespace

void ShownFrame::Convert(const FrameHandoff::Frame& frame, const RowSpan& span) {
  const int left = std::clamp(span.left, 0, frame.width);
  const int right = std::max(span.RightIn(frame.width), left);
  const int bottom = std::min(span.bottom, frame.height);
  const bool whole_rows = left == 0 && right == frame.width;
  for (int y = std::max(span.top, 0); y < bottom; ++y) {
    const SurfacePixel* src = frame.pixels + static_cast<std::size_t>(y) * frame.width + left;
    QRgb* out = reinterpret_cast<QRgb*>(image_.scanLine(y)) + left;
    int& in_row = clear_in_row_[static_cast<std::size_t>(y)];
    const int more_clear =
        whole_rows ? ConvertRow<false>(src, out, right - left) - in_row : ConvertRow<true>(src, out, right - left);
    in_row += more_clear;
    clear_pixels_ += more_clear;
  }
}
