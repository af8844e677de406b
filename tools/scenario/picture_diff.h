#pragma once

#include "tools/render/png_writer.h"

// How a picture differs from the one expected, both of the same size: how
// many pixels do, and a picture for a person to look at, with those pixels
// in magenta over a dim grey copy of the actual picture.
struct PictureDiff {
  int differing = 0;
  RgbImage picture;
};

PictureDiff DiffPictures(const RgbImage& expected, const RgbImage& actual);
