#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Source pictures are Netpbm files: PGM (P2 or P5) for coverage, PPM (P3 or
// P6) for colour, with a maximum value of at most 255. Any image editor
// writes them, and `convert picture.png picture.ppm` turns a PNG into one.
struct NetpbmImage {
  int width = 0;
  int height = 0;
  int channels = 0;  // 1 grey, 3 red green blue
  int maxval = 255;
  std::vector<std::uint8_t> samples;  // rows top down, channels interleaved

  int Sample(int x, int y, int channel) const {
    return samples[(static_cast<std::size_t>(y) * width + x) * channels + channel];
  }
};

// Reads the whole file; on failure says why in `error`.
std::optional<NetpbmImage> ReadNetpbm(const std::string& path, std::string& error);
