#include "pages/shown_frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/rgb565.h"

namespace {

using Rows = RowSpans;

// Rows are converted sixteen pixels at a time, then the rest one by one.
constexpr int kWidth = 21;
constexpr int kHeight = 5;

// What the page must show for a surface: every pixel as it is, the key
// colour clear.
QImage Expected(const std::vector<SurfacePixel>& surface) {
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const SurfacePixel p = surface[static_cast<std::size_t>(y * kWidth + x)];
      image.setPixel(x, y, p == kLcdKeyColor ? 0u : 0xFF000000u | p);
    }
  }
  return image;
}

// A run of frames, each naming the rows it changed, as the handoff gives
// them: the shown picture must always be the whole surface, converted or
// kept, and opaque exactly while no pixel is clear.
TEST(ShownFrame, ConvertsTheChangedRowsAndKeepsTheRest) {
  struct Step {
    const char* what;
    int row;  // painted whole, or -1 for none
    SurfacePixel colour;
    Rows changed;
    bool opaque;
  };
  std::vector<SurfacePixel> surface(kWidth * kHeight, 0x00102030u);
  surface[0] = kLcdKeyColor;  // two clear pixels in row 0, one in each part
  surface[18] = kLcdKeyColor;
  const Step steps[] = {
      {"first frame", -1, 0, {{0, kHeight}}, false},
      {"row 3 red", 3, 0x00FF0000u, {{3, 4}}, false},
      {"row 0 loses its clear pixel", 0, 0x0000FF00u, {{0, 1}}, true},
      {"row 4 cleared", 4, kLcdKeyColor, {{4, 5}}, false},
      {"row 4 drawn again", 4, 0x000000FFu, {{4, 5}}, true},
  };
  ShownFrame shown;
  for (const Step& step : steps) {
    if (step.row >= 0) {
      std::fill_n(surface.begin() + step.row * kWidth, kWidth, step.colour);
    }
    shown.Update(FrameHandoff::Frame{surface.data(), kWidth, kHeight, step.changed});
    EXPECT_EQ(shown.image().convertToFormat(QImage::Format_ARGB32_Premultiplied), Expected(surface)) << step.what;
    EXPECT_EQ(shown.image().format() == QImage::Format_RGB32, step.opaque) << step.what;
  }
}

// Frames that name a few columns of their rows: clear pixels come and go
// inside those columns and the picture stays whole outside them.
TEST(ShownFrame, ConvertsTheChangedColumnsAndKeepsTheRest) {
  struct Step {
    const char* what;
    int x;
    int y;
    SurfacePixel colour;
    Rows changed;
    bool opaque;
  };
  std::vector<SurfacePixel> surface(kWidth * kHeight, 0x00102030u);
  surface[0] = kLcdKeyColor;  // clear pixels in row 0, one in the vector part, one in the rest
  surface[18] = kLcdKeyColor;
  const Step steps[] = {
      {"the rest's clear pixel drawn over", 18, 0, 0x00FF0000u, {{0, 1, 16, 21}}, false},
      {"the other one too", 0, 0, 0x0000FF00u, {{0, 1, 0, 1}}, true},
      {"a clear pixel inside a wider span", 10, 2, kLcdKeyColor, {{1, 4, 3, 19}}, false},
      {"an opaque pixel beside it, a span of its own", 11, 3, 0x000000FFu, {{3, 4, 11, 12}}, false},
      {"the clear pixel drawn over", 10, 2, 0x00FFFFFFu, {{2, 3, 10, 11}}, true},
  };
  ShownFrame shown;
  shown.Update(FrameHandoff::Frame{surface.data(), kWidth, kHeight, Rows{{0, kHeight}}});
  for (const Step& step : steps) {
    surface[static_cast<std::size_t>(step.y * kWidth + step.x)] = step.colour;
    shown.Update(FrameHandoff::Frame{surface.data(), kWidth, kHeight, step.changed});
    EXPECT_EQ(shown.image().convertToFormat(QImage::Format_ARGB32_Premultiplied), Expected(surface)) << step.what;
    EXPECT_EQ(shown.image().format() == QImage::Format_RGB32, step.opaque) << step.what;
  }
}

TEST(ShownFrame, AfterAResetTheNextFrameIsTakenWhole) {
  std::vector<SurfacePixel> surface(kWidth * kHeight, 0x00FF0000u);
  ShownFrame shown;
  shown.Update(FrameHandoff::Frame{surface.data(), kWidth, kHeight, Rows{{0, kHeight}}});
  shown.Reset();
  EXPECT_TRUE(shown.isNull());
  std::fill(surface.begin(), surface.end(), 0x0000FF00u);
  // Rows named against a frame the page no longer holds.
  shown.Update(FrameHandoff::Frame{surface.data(), kWidth, kHeight, Rows{{2, 3}}});
  EXPECT_EQ(shown.image().convertToFormat(QImage::Format_ARGB32_Premultiplied), Expected(surface));
}

}  // namespace
