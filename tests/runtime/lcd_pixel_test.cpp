/*
 * Checks how 16-bit colours become surface pixels and how the LCD drawing calls place them through
 * a window and a moving cursor. A new surface is filled with a key colour that no drawn colour
 * maps to, so a pixel still holding it was never written. Small cases pin down wrapping, clipping
 * and the final cursor. A randomised test then compares the fast streaming calls with a plain
 * model that writes one pixel at a time.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "runtime/lcd_target.h"
#include "support/lcd_fixture.h"

namespace {

// Red and blue widen from five bits to eight, green from six, and the new low bits are ones. For
// 0x8410 red is 16, giving 16 * 8 + 7 = 135, and green is 32, giving 32 * 4 + 3 = 131.
TEST(Rgb565Mapping, FillsFreedLowBitsWithOnes) {
  struct Case {
    std::uint16_t rgb565;
    int r, g, b;
  };
  const Case cases[] = {
      {0x0000, 7, 3, 7},   {0xFFFF, 255, 255, 255}, {0xF800, 255, 3, 7},
      {0x07E0, 7, 255, 7}, {0x001F, 7, 3, 255},     {0x8410, 135, 131, 135},
  };
  for (const Case& c : cases) {
    const SurfacePixel p = Rgb565ToSurface(c.rgb565);
    EXPECT_EQ(SurfaceRed(p), c.r) << std::hex << c.rgb565;
    EXPECT_EQ(SurfaceGreen(p), c.g) << std::hex << c.rgb565;
    EXPECT_EQ(SurfaceBlue(p), c.b) << std::hex << c.rgb565;
  }
}

TEST(Rgb565Mapping, NoColourLandsOnTheTransparentKey) {
  // The counter is wider than the colour because a 16-bit one would wrap after 0xFFFF and the loop
  // would not end.
  for (std::uint32_t c = 0; c <= 0xFFFF; ++c) {
    ASSERT_NE(Rgb565ToSurface(static_cast<std::uint16_t>(c)), kLcdKeyColor) << c;
  }
}

using LcdCursor = LcdFixture;

TEST_F(LcdCursor, NewSurfaceIsAllKeyColour) {
  Attach(320, 240);
  for (int y : {0, 239})
    for (int x : {0, 319}) EXPECT_EQ(At(x, y), kLcdKeyColor);
  EXPECT_EQ(LcdTarget.lcd_width, 320);
  EXPECT_EQ(LcdTarget.lcd_height, 240);
}

TEST_F(LcdCursor, StreamWrapsAtWindowEdgeAndRunsOnBelowTheWindow) {
  Attach(20, 20);
  LcdSetWindow(2, 3, 3, 2);
  for (int i = 0; i < 8; ++i) LcdWritePixel(0xFFFF);
  // Two rows of the window, then two more pixels on the row below it.
  for (int y = 3; y <= 5; ++y)
    for (int x = 2; x <= 4; ++x) {
      // The window is two rows high, but its height does not stop the stream: pixels seven and
      // eight land at (2,5) and (3,5).
      const bool written = y < 5 || x < 4;
      EXPECT_EQ(At(x, y) == Rgb565ToSurface(0xFFFF), written) << x << "," << y;
    }
  EXPECT_EQ(LcdTarget.cursor_x, 4);
  EXPECT_EQ(LcdTarget.cursor_y, 5);
}

// Even with nothing to draw, the call moves the window and the cursor, which later stream writes
// would start from.
TEST_F(LcdCursor, ZeroLengthLineDrawsNothingButSetsWindow) {
  Attach(10, 10);
  LcdHLine(4, 5, 0, 0xFFFF);
  EXPECT_EQ(LcdTarget.window_x0, 4);
  EXPECT_EQ(LcdTarget.window_y0, 5);
  EXPECT_EQ(LcdTarget.window_width, 0);
  EXPECT_EQ(LcdTarget.window_height, 1);
  EXPECT_EQ(LcdTarget.cursor_x, 4);
  EXPECT_EQ(LcdTarget.cursor_y, 5);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(At(x, y), kLcdKeyColor);
}

TEST_F(LcdCursor, ZeroWidthWindowActsAsOneColumn) {
  Attach(10, 10);
  // With width 0 the last column works out as 2, left of the start at 3, so the cursor goes down a
  // row after each pixel. Four pixels fill rows 1 to 4 and leave it on row 5.
  LcdSetWindow(3, 1, 0, 5);
  for (int i = 0; i < 4; ++i) LcdWritePixel(0x0000);
  for (int y = 1; y <= 4; ++y) EXPECT_EQ(At(3, y), Rgb565ToSurface(0)) << y;
  EXPECT_EQ(At(4, 1), kLcdKeyColor);
  EXPECT_EQ(LcdTarget.cursor_x, 3);
  EXPECT_EQ(LcdTarget.cursor_y, 5);
}

TEST_F(LcdCursor, DrawPointLeavesWindowAndCursorAlone) {
  Attach(10, 10);
  LcdSetWindow(1, 1, 4, 4);
  LcdWritePixel(0xF800);
  LcdDrawPoint(8, 8, 0x001F);
  LcdWritePixel(0xF800);
  EXPECT_EQ(At(1, 1), Rgb565ToSurface(0xF800));
  // The second streamed pixel lands right beside the first, although a point was drawn elsewhere
  // in between.
  EXPECT_EQ(At(2, 1), Rgb565ToSurface(0xF800));
  EXPECT_EQ(At(8, 8), Rgb565ToSurface(0x001F));
  EXPECT_EQ(LcdTarget.cursor_x, 3);
  EXPECT_EQ(LcdTarget.cursor_y, 1);
}

TEST_F(LcdCursor, LinesAndRectanglesCoverExactlyTheirPixels) {
  Attach(16, 16);
  LcdHLine(2, 1, 5, 0xF800);
  LcdVLine(10, 2, 4, 0x07E0);
  LcdFillRect(3, 8, 4, 3, 0x001F);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // The three shapes do not overlap, so the order of the tests below does not matter. A length
      // counts pixels: five from x 2 end at x 6.
      SurfacePixel want = kLcdKeyColor;
      if (y == 1 && x >= 2 && x <= 6) want = Rgb565ToSurface(0xF800);
      if (x == 10 && y >= 2 && y <= 5) want = Rgb565ToSurface(0x07E0);
      if (x >= 3 && x <= 6 && y >= 8 && y <= 10) want = Rgb565ToSurface(0x001F);
      ASSERT_EQ(At(x, y), want) << x << "," << y;
    }
  // After a filled rectangle the cursor waits at the start of the row below it.
  EXPECT_EQ(LcdTarget.cursor_x, 3);
  EXPECT_EQ(LcdTarget.cursor_y, 11);
}

TEST_F(LcdCursor, PixelsOffTheSurfaceAreDropped) {
  Attach(8, 8);
  // Covers 6 to 15 on both axes, of which only 6 and 7 exist on this surface.
  LcdFillRect(6, 6, 10, 10, 0xFFFF);
  LcdHLine(65530, 2, 65535, 0xF800);
  LcdVLine(2, 65000, 65535, 0x07E0);
  LcdDrawPoint(8, 0, 0);
  LcdDrawPoint(0, 8, 0);
  LcdDrawPoint(65535, 65535, 0);
  EXPECT_EQ(At(7, 7), Rgb565ToSurface(0xFFFF));
  EXPECT_EQ(At(5, 5), kLcdKeyColor);
}

TEST(LcdWithoutSurface, EveryOperationIsHarmless) {
  // Detaches whatever surface an earlier test may have left attached.
  LcdAttach(nullptr);
  LcdSetWindow(0, 0, 10, 10);
  LcdWritePixel(1);
  LcdHLine(0, 0, 100, 1);
  LcdVLine(0, 0, 100, 1);
  LcdFillRect(0, 0, 65535, 65535, 1);
  LcdDrawPoint(1, 1, 1);
  LcdSaveScreenshot();
  LcdPresent();
  EXPECT_EQ(LcdTarget.surface, nullptr);
}

// The per-pixel rule, written out plainly, as the reference the span-wise
// streaming must match pixel for pixel and in the final cursor.
struct ReferenceLcd {
  int width, height;
  std::vector<SurfacePixel> px;
  // No window height is kept, because the stream runs on below the window.
  std::uint16_t x0 = 0, w = 0, cx = 0, cy = 0;

  ReferenceLcd(int wd, int ht) : width(wd), height(ht), px(static_cast<std::size_t>(wd * ht), kLcdKeyColor) {}
  void SetWindow(std::uint16_t x, std::uint16_t y, std::uint16_t ww) {
    x0 = x;
    w = ww;
    cx = x;
    cy = y;
  }
  void Write(SurfacePixel p) {
    // A pixel off the surface is dropped, but the cursor still moves on as if it had been written.
    if (cx < width && cy < height) px[static_cast<std::size_t>(cy * width + cx)] = p;
    cx = static_cast<std::uint16_t>(cx + 1);
    // The right edge is computed as an int and may exceed 65535. With x0 at 65534 and w at 5 it is
    // 65538, which a 16-bit cursor never passes, so the cursor runs through 0 and stays on the
    // same row. With w at 0 each pixel ends its row.
    if (cx > x0 + w - 1) {
      cx = x0;
      cy = static_cast<std::uint16_t>(cy + 1);
    }
  }
};

TEST_F(LcdCursor, SpanStreamingMatchesThePerPixelRule) {
  constexpr int kW = 24, kH = 18;
  // A fixed seed makes a failing round come back on every run.
  std::mt19937 rng(7);
  // Values at the surface edge (23 and 24 for the width) and just below the 16-bit limit, where
  // clipping and wrapping are easiest to get wrong.
  const std::uint16_t interesting[] = {0, 1, 5, 17, 23, 24, 30, 65500, 65534, 65535};
  auto pick = [&] {
    return rng() % 2 ? interesting[rng() % std::size(interesting)] : static_cast<std::uint16_t>(rng() % 40);
  };
  for (int round = 0; round < 1500; ++round) {
    Attach(kW, kH);
    ReferenceLcd ref(kW, kH);
    const std::uint16_t x = pick(), y = pick(), w = pick();
    LcdSetWindow(x, y, w, 1);
    ref.SetWindow(x, y, w);
    // Sometimes start half way through a row.
    const int lead = static_cast<int>(rng() % 3);
    // Both sides get the same lead pixels, so the streamed span can begin away from the window's
    // left edge.
    for (int i = 0; i < lead; ++i) {
      LcdWritePixel(0x1234);
      ref.Write(Rgb565ToSurface(0x1234));
    }
    // The two largest counts exceed 65536, so in a one-column window the cursor row comes right
    // round, twice for 140000.
    const std::uint64_t counts[] = {0, 1, 7, 40, 500, 70000, 140000};
    const std::uint64_t count = counts[rng() % std::size(counts)];
    // Every other round streams pixels of their own colours.
    const bool own_colours = round % 2 == 1;
    if (own_colours) {
      std::vector<SurfacePixel> pixels(count);
      // The multiplier is odd, so 65536 pixels in a row get different colours and a span copied
      // from the wrong offset shows up.
      for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Rgb565ToSurface(static_cast<std::uint16_t>(i * 40503u));
      LcdStreamPixels(pixels.data(), pixels.size());
      for (const SurfacePixel p : pixels) ref.Write(p);
    } else {
      LcdStreamColor(0xABCD, count);
      for (std::uint64_t i = 0; i < count; ++i) ref.Write(Rgb565ToSurface(0xABCD));
    }

    // Names the drawn values, since the round number alone would not tell which window failed.
    SCOPED_TRACE(testing::Message() << "window x " << x << " y " << y << " w " << w << " lead " << lead << " count "
                                    << count << (own_colours ? " own colours" : " one colour"));
    ASSERT_EQ(LcdTarget.cursor_x, ref.cx);
    ASSERT_EQ(LcdTarget.cursor_y, ref.cy);
    for (int py = 0; py < kH; ++py)
      for (int px = 0; px < kW; ++px)
        ASSERT_EQ(At(px, py), ref.px[static_cast<std::size_t>(py * kW + px)]) << px << "," << py;
  }
}

TEST_F(LcdCursor, HugeFillFinishesAndWrapsTheCursorRow) {
  Attach(32, 32);
  // Over four billion pixels, far too many to write one by one in a test; the fill has to skip
  // what lies off the surface and still leave the right cursor.
  LcdFillRect(0, 10, 65535, 65535, 0x07E0);
  // 65535 rows from row 10 come round through 65535 to row 8.
  EXPECT_EQ(LcdTarget.cursor_x, 0);
  // 10 + 65535 is 65545, which wraps to 9, the very row the stream has not reached.
  EXPECT_EQ(LcdTarget.cursor_y, static_cast<std::uint16_t>(10 + 65535));
  EXPECT_EQ(At(0, 0), Rgb565ToSurface(0x07E0));
  EXPECT_EQ(At(31, 31), Rgb565ToSurface(0x07E0));
  EXPECT_EQ(At(0, 9), kLcdKeyColor) << "the one row the wrapped stream never reaches";
}

}  // namespace
