#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gui/draw_state.h"
#include "runtime/lcd_target.h"
#include "support/lcd_fixture.h"
#include "tools/asset_gen/image_packer.h"

using PixelGrid = std::vector<std::vector<int>>;

// A surface plus helpers to read it back as RGB565 and to make records.
class GuiFixture : public LcdFixture {
 protected:
  static constexpr int kUntouched = -1;

  void SetUp() override {
    GuiDrawState.ForeColor = 0x0000;
    GuiDrawState.BackColor = 0xFFFF;
    GuiDrawState.FontId = 0;
    GuiDrawState.HanziSize = 0;
  }

  // The RGB565 value drawn at (x, y), or kUntouched for the key colour.
  int Rgb(int x, int y) const {
    const SurfacePixel p = At(x, y);
    if (p == kLcdKeyColor) return kUntouched;
    return (SurfaceRed(p) >> 3) << 11 | (SurfaceGreen(p) >> 2) << 5 | SurfaceBlue(p) >> 3;
  }

  // Rows of the rectangle as RGB565 values (kUntouched where never drawn).
  PixelGrid Region(int x, int y, int w, int h) const {
    PixelGrid rows(h, std::vector<int>(w));
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) rows[r][c] = Rgb(x + c, y + r);
    return rows;
  }

  int CountDrawn() const {
    int n = 0;
    for (int y = 0; y < lcd_->height(); ++y)
      for (int x = 0; x < lcd_->width(); ++x) n += At(x, y) != kLcdKeyColor;
    return n;
  }

  static std::vector<std::uint8_t> CoverageRecord(int w, int h, std::span<const std::uint8_t> values) {
    return PackImageRecord(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), values);
  }
  static std::vector<std::uint8_t> ColorRecord(int w, int h, std::span<const std::uint16_t> colors) {
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t c : colors) {
      bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
      bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return PackImageRecord(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), bytes);
  }
};
