#include "pages/tra_button_frames.h"

QImage PremultiplyAlpha(const QImage& picture) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = row[x];
      const int a = qAlpha(p);
      row[x] = qRgba(qRed(p) * a / 255, qGreen(p) * a / 255, qBlue(p) * a / 255, a);
    }
  }
  // Same bits, now labelled for what they are, so painting does not multiply again.
  return out.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied) ? out : QImage();
}

TraButtonFrames CutFrames(const QImage& premultiplied, int frame_width, int frame_height) {
  const int picture_width = premultiplied.width();
  const int picture_height = premultiplied.height();
  int w = frame_width;
  int h = frame_height;
  if (w != 0 && h == 0) h = picture_height;
  if (w == 0 && h == 0) {
    w = picture_height;
    h = picture_height;
  }
  TraButtonFrames frames;
  if (premultiplied.isNull() || w <= 0 || h <= 0) return frames;
  for (int k = 0; k < 4 && k * w <= picture_width - w; ++k) {
    frames[static_cast<std::size_t>(k)] = premultiplied.copy(k * w, 0, w, h);
  }
  return frames;
}

TraButtonLook ChooseLook(bool disabled, bool held_down, bool hovered, bool pressed) {
  if (disabled) return {3, 3};
  if (held_down) return {2, 2};
  if (!hovered) return {0, 0};
  if (pressed) return {2, 2};
  return {0, 1};
}
