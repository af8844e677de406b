#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/asset_gen/capture/freetype_face.h"

// A grey coverage picture the art is drawn on; ink only ever adds.
struct GreySheet {
  int width;
  int height;
  std::vector<std::uint8_t> coverage;

  GreySheet(int w, int h) : width(w), height(h), coverage(static_cast<std::size_t>(w) * h, 0) {}
  void Ink(int x, int y, int v);
  int At(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

// A box on the sheet and where text in it stands.
struct TextBox {
  int x, y, w, h;
  int cap_height;  // pixels from the baseline to the top of a capital or digit
  int baseline;    // rows from the box's top; the last ink row is the one above
};

// Renders `text` anti-aliased so that its capitals are cap_height tall,
// narrowed as needed to fit the box, centred across it.
bool DrawText(GreySheet& sheet, FontFace& face, const std::u32string& text, const TextBox& box);

// An anti-aliased disc, centre and radius in pixels (continuous coordinates).
void DrawDisc(GreySheet& sheet, double cx, double cy, double r);

// Binary PGM (P5).
bool WritePgm(const std::string& path, const GreySheet& sheet);
