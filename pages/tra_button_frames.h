#pragma once

#include <QColor>
#include <QImage>
#include <array>

// The four state pictures of an image button: normal, hover, pressed,
// disabled. Any of them may be null.
using TraButtonFrames = std::array<QImage, 4>;

// Multiplies every colour channel by its alpha (value * alpha / 255, integer),
// so that the pictures blend as premultiplied pixels.
QImage PremultiplyAlpha(const QImage& picture);

// Cuts up to four frames of w x h from left to right. w and h of 0 mean "as
// high as the picture" (both for w, only h when w is given).
TraButtonFrames CutFrames(const QImage& premultiplied, int frame_width, int frame_height);

// Which slot is drawn and in which state the caption is placed.
inline constexpr int kDisabledSlot = 3;
struct TraButtonLook {
  int slot;
  int state;  // 0 normal, 1 hover, 2 pressed, 3 disabled
};
TraButtonLook ChooseLook(bool disabled, bool held_down, bool hovered, bool pressed);

// The caption's colour over a frame: dark grey as on the light keys, or a
// light grey where the frame is dark under the caption (the round black
// keys), whichever stands further from the frame's middle. Without a
// picture the caption sits on the light page.
QColor CaptionColor(const QImage& premultiplied_frame, bool disabled);

// A key's frames with the caption colour over each, the disabled frame's
// in its disabled shade: what a key paints with.
struct TraButtonArt {
  TraButtonFrames frames;
  std::array<QColor, 4> captions;
};
TraButtonArt MakeTraButtonArt(const QImage& picture, int frame_width, int frame_height);
