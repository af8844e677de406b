#include "pages/tra_button_frames.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QColor kDarkCaption(30, 30, 30);
const QColor kDarkDisabledCaption(100, 100, 100);
const QColor kLightCaption(225, 225, 225);
const QColor kLightDisabledCaption(150, 150, 150);

// Every channel is a byte, so the curve is worked out once per value: a key
// picture's middle is thousands of pixels, and pow() for each was most of
// what cutting a page's keys cost.
double Linear(int channel) {
  static const std::array<double, 256> curve = [] {
    std::array<double, 256> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
      const double c = static_cast<double>(i) / 255.0;
      values[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return values;
  }();
  return curve[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}

double Luminance(int red, int green, int blue) {
  return 0.2126 * Linear(red) + 0.7152 * Linear(green) + 0.0722 * Linear(blue);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The mean luminance of the frame's middle, where a centred caption lies;
// what is transparent there shows the light page.
double MiddleLuminance(const QImage& frame) {
  const QImage premultiplied = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = premultiplied.width();
  const int h = premultiplied.height();
  double sum = 0;
  int count = 0;
  for (int y = 3 * h / 8; y < 5 * h / 8; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
    for (int x = w / 4; x < 3 * w / 4; ++x) {
      const QRgb p = row[x];
      const int page = 255 - qAlpha(p);
      sum += Luminance(qRed(p) + page, qGreen(p) + page, qBlue(p) + page);
      ++count;
    }
  }
  return count == 0 ? 1.0 : sum / count;
}

}  // namespace

QImage PremultiplyAlpha(const QImage& picture) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = row[x];
      const int a = qAlpha(p);
      // Most of a key picture is opaque or clear, which the rule leaves as
      // it is or makes 0.
      if (a == 255) continue;
      row[x] = a == 0 ? 0u : qRgba(qRed(p) * a / 255, qGreen(p) * a / 255, qBlue(p) * a / 255, a);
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
  if (disabled) return {kDisabledSlot, 3};
  if (held_down) return {2, 2};
  if (!hovered) return {0, 0};
  if (pressed) return {2, 2};
  return {0, 1};
}

QColor CaptionColor(const QImage& premultiplied_frame, bool disabled) {
  if (premultiplied_frame.isNull()) return disabled ? kDarkDisabledCaption : kDarkCaption;
  const double under = MiddleLuminance(premultiplied_frame);
  auto luminance = [](const QColor& c) { return Luminance(c.red(), c.green(), c.blue()); };
  const bool light = Contrast(luminance(kLightCaption), under) > Contrast(luminance(kDarkCaption), under);
  if (light) return disabled ? kLightDisabledCaption : kLightCaption;
  return disabled ? kDarkDisabledCaption : kDarkCaption;
}

TraButtonArt MakeTraButtonArt(const QImage& picture, int frame_width, int frame_height) {
  TraButtonArt art;
  if (!picture.isNull()) art.frames = CutFrames(PremultiplyAlpha(picture), frame_width, frame_height);
  for (std::size_t slot = 0; slot < art.frames.size(); ++slot) {
    art.captions[slot] = CaptionColor(art.frames[slot], slot == static_cast<std::size_t>(kDisabledSlot));
  }
  return art;
}
