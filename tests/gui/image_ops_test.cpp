/*
 * Draws small hand-made records with the image functions and reads the pixels back as RGB565
 * values. The tint arithmetic is tested first without a display, and the drawing tests then use
 * the same functions to work out their expected colours, so they check where pixels go. Counting
 * the drawn pixels besides comparing the region shows that nothing landed outside it. The gray,
 * shade and colour functions number their orientations differently, so each has its own table. The
 * last test makes sure that damaged records leave the display untouched.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "gui/image_record.h"
#include "gui/images.h"
#include "gui/tint.h"
#include "gui_fixture.h"

namespace {

TEST(Tints, FullTintScalesTowardBlack) {
  struct Case {
    int v;
    std::uint16_t color;
    std::uint16_t expected;
  };
  // The expected values fit channel * v / 256, rounded down. For v 24 and white that is 24 * 31 /
  // 256 = 2 for red and blue and 24 * 63 / 256 = 5 for green, which packs to 0x10A2. For v 255 the
  // channels reach 30, 62 and 30.
  const Case cases[] = {
      // clang-format off
      {24, 0xFFFF, 0x10A2},   // R' 2, G' 5, B' 2
      {255, 0xFFFF, 0xF7DE},  // never quite white
      {255, 0xF800, 0xF000},
      {0, 0xFFFF, 0x0000},
      {128, 0x8410, 0x4208},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(FullTint(c.v, c.color), c.expected) << c.v << " " << std::hex << c.color;
}

TEST(Tints, QuarterTintWorksInQuarterSteps) {
  struct Case {
    int v;
    std::uint16_t color;
    std::uint16_t expected;
  };
  // The values run to 63 here and not to 255, and 63 gives back full white, which FullTint does
  // not reach at its top value.
  const Case cases[] = {
      // clang-format off
      {63, 0xFFFF, 0xFFFF},
      {63, 0x8410, PackRgb565(15, 31, 15)},  // quarter steps 2, 2, 2
      {63, 0xF800, 0xF800},                  // no green or blue creeps in
      {0, 0xFFFF, 0x0000},
      {32, 0xFFFF, PackRgb565(16, 32, 16)},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(QuarterTint(c.v, c.color), c.expected) << c.v << " " << std::hex << c.color;
}

TEST(Tints, SaturatedShadeUsesFullChannels) {
  EXPECT_EQ(SaturatedShade(255, 0x8410), 0xFFFF);  // mid grey edges shade toward white
  EXPECT_EQ(SaturatedShade(255, 0x001F), 0x001F);
  // 0x0801 has red 1, green 0 and blue 1. A channel that is not zero counts as full whatever its
  // strength, so half shade gives 16 for red and blue, and green stays 0.
  EXPECT_EQ(SaturatedShade(128, 0x0801), PackRgb565(16, 0, 16));
  EXPECT_EQ(SaturatedShade(0, 0xFFFF), 0x0000);
}

class ImageOps : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Attach(40, 40);
  }

  // A 3 x 2 picture a b c / d e f with values that survive every threshold.
  static constexpr std::array<std::uint8_t, 6> kGray = {30, 60, 90, 120, 150, 180};
  // The shade values stay below 64, the range QuarterTint is tested with.
  static constexpr std::array<std::uint8_t, 6> kShade = {10, 20, 30, 40, 50, 60};
  static constexpr std::array<std::uint16_t, 6> kColors = {0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666};

  // The expected grid from stored indices (0..5 for a..f).
  template <typename Map>
  static PixelGrid Layout(std::initializer_list<std::initializer_list<int>> indices, Map map) {
    // The grid takes its shape from the nested lists. A 3 x 2 picture turned on its side is
    // written as three rows of two and compares with a Region 2 wide and 3 high.
    PixelGrid g;
    for (auto row : indices) {
      g.emplace_back();
      for (int i : row) g.back().push_back(map(i));
    }
    return g;
  }
};

TEST_F(ImageOps, GrayImageOrientations) {
  const auto record = CoverageRecord(3, 2, kGray);
  auto tint = [](int i) { return static_cast<int>(FullTint(kGray[i], 0xFFFF)); };
  struct Case {
    std::uint8_t orient;
    int w, h;
    PixelGrid expected;
  };
  // Orientations 5 and 6 stand the picture on its side, so width and height change places. In 5
  // the first row is d a, a quarter turn clockwise; 6 is the same upside down. Orientation 4 has a
  // test of its own because it draws more pixels than the record holds.
  const Case cases[] = {
      {0, 3, 2, Layout({{0, 1, 2}, {3, 4, 5}}, tint)},
      {1, 3, 2, Layout({{3, 4, 5}, {0, 1, 2}}, tint)},  // upside down
      {2, 3, 2, Layout({{2, 1, 0}, {5, 4, 3}}, tint)},  // mirrored
      {3, 3, 2, Layout({{5, 4, 3}, {2, 1, 0}}, tint)},
      {5, 2, 3, Layout({{3, 0}, {4, 1}, {5, 2}}, tint)},
      {6, 2, 3, Layout({{5, 2}, {4, 1}, {3, 0}}, tint)},
  };
  for (const Case& c : cases) {
    // Without the clear, pixels of the orientation before would be counted as drawn by this one.
    lcd_->Clear();
    GuiDrawGrayImage(5, 6, record.data(), 0xFFFF, 0x0000, c.orient);
    EXPECT_EQ(Region(5, 6, c.w, c.h), c.expected) << "orient " << int{c.orient};
    EXPECT_EQ(CountDrawn(), 6) << "orient " << int{c.orient};
  }
  lcd_->Clear();
  // 7 is no known orientation, and the function draws nothing for it.
  GuiDrawGrayImage(5, 6, record.data(), 0xFFFF, 0x0000, 7);
  EXPECT_EQ(CountDrawn(), 0);
}

TEST_F(ImageOps, GrayImageThresholdPaintsPaperBelow24) {
  // The values lie on both sides of the limit: 23 is painted in the paper colour, here 0x0000, and
  // 24 is the first to be tinted.
  const std::array<std::uint8_t, 3> values = {23, 24, 255};
  const auto record = CoverageRecord(3, 1, values);
  GuiDrawGrayImage(0, 0, record.data(), 0xFFFF, 0x0000, 0);
  EXPECT_EQ(Rgb(0, 0), 0x0000);
  EXPECT_EQ(Rgb(1, 0), 0x10A2);
  EXPECT_EQ(Rgb(2, 0), 0xF7DE);
}

TEST_F(ImageOps, GrayImageOrient4BuildsSymmetricPictureFromAQuarter) {
  std::vector<std::uint8_t> quarter(16 * 16);
  // The values run from 24 to 253, so none falls below the threshold and is painted as paper.
  for (int i = 0; i < 256; ++i) quarter[i] = static_cast<std::uint8_t>(24 + (i * 7) % 230);
  const auto record = CoverageRecord(16, 16, quarter);
  GuiDrawGrayImage(4, 4, record.data(), 0xFFFF, 0x0000, 4);
  EXPECT_EQ(CountDrawn(), 32 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // A 16 x 16 record fills 32 x 32 pixels, so a column and its mirror image add up to 31, and
      // so do two rows.
      ASSERT_EQ(Rgb(4 + x, 4 + y), Rgb(4 + 31 - x, 4 + y)) << x << "," << y;
      ASSERT_EQ(Rgb(4 + x, 4 + y), Rgb(4 + x, 4 + 31 - y)) << x << "," << y;
    }
  // Symmetry alone would also hold with the quarter stored the other way round. This pins the
  // record's first pixel to the outer corner.
  EXPECT_EQ(Rgb(4, 4), FullTint(quarter[0], 0xFFFF));
}

TEST_F(ImageOps, ShadeImageOrientations) {
  const auto record = CoverageRecord(3, 2, kShade);
  auto tint = [](int i) { return static_cast<int>(QuarterTint(kShade[i], 0xFFFF)); };
  struct Case {
    std::uint8_t orient;
    int w, h;
    PixelGrid expected;
  };
  // Orientation 2 is a quarter turn against the clock, with c f as its first row, and 3 swaps rows
  // and columns. Orientations 4 and 5 stretch the picture and are tested on the wide screen.
  const Case cases[] = {
      {0, 3, 2, Layout({{0, 1, 2}, {3, 4, 5}}, tint)},
      {1, 3, 2, Layout({{2, 1, 0}, {5, 4, 3}}, tint)},  // mirrored, unlike the gray images
      {2, 2, 3, Layout({{2, 5}, {1, 4}, {0, 3}}, tint)},
      {3, 2, 3, Layout({{0, 3}, {1, 4}, {2, 5}}, tint)},
  };
  for (const Case& c : cases) {
    lcd_->Clear();
    GuiDrawShadeImage(5, 6, record.data(), 0xFFFF, c.orient);
    EXPECT_EQ(Region(5, 6, c.w, c.h), c.expected) << "orient " << int{c.orient};
    EXPECT_EQ(CountDrawn(), 6) << "orient " << int{c.orient};
  }
  lcd_->Clear();
  GuiDrawShadeImage(5, 6, record.data(), 0xFFFF, 6);
  EXPECT_EQ(CountDrawn(), 0);
}

TEST_F(ImageOps, ShadeImageHasNoThresholdZeroIsBlack) {
  const std::array<std::uint8_t, 1> zero = {0};
  const auto record = CoverageRecord(1, 1, zero);
  GuiDrawShadeImage(0, 0, record.data(), 0xFFFF, 0);
  // Rgb gives kUntouched for a pixel never drawn, so 0x0000 shows that black was really painted.
  EXPECT_EQ(Rgb(0, 0), 0x0000);
}

TEST_F(ImageOps, ShadeImageKeyedLeavesKeyPixelsUntouched) {
  // With 1 as the last argument the pixels holding 5 are left out. With 0 the same record covers
  // all six pixels.
  const std::array<std::uint8_t, 6> values = {5, 63, 5, 63, 5, 32};
  const auto record = CoverageRecord(3, 2, values);
  GuiDrawShadeImageKeyed(1, 1, record.data(), 0xFFFF, 1);
  EXPECT_EQ(Region(1, 1, 3, 2),
            (PixelGrid{{kUntouched, 0xFFFF, kUntouched}, {0xFFFF, kUntouched, QuarterTint(32, 0xFFFF)}}));

  lcd_->Clear();
  GuiDrawShadeImageKeyed(1, 1, record.data(), 0xFFFF, 0);
  EXPECT_EQ(CountDrawn(), 6);
}

class ScreenImageOps : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Attach(480, 240);
  }
};

TEST_F(ScreenImageOps, ShadeStretchedEdgeAndItsMirrorSpanTheScreen) {
  std::vector<std::uint8_t> edge(8 * 238);
  // The highest value is 7 * 8 + 3 = 59, still within the shade range. Neighbouring columns differ
  // by 8, so a column drawn in the wrong place shows.
  for (int r = 0; r < 238; ++r)
    for (int c = 0; c < 8; ++c) edge[r * 8 + c] = static_cast<std::uint8_t>(c * 8 + r % 4);
  const auto record = CoverageRecord(8, 238, edge);
  GuiDrawShadeImage(0, 0, record.data(), 0xFFFF, 4);
  // The stretched edge covers 472 of the 480 columns and leaves 8 for its mirror image. Columns 8
  // to 471 continue the record's last column, which is why 471 is compared with edge column 7 and
  // 8 with 7.
  EXPECT_EQ(CountDrawn(), 472 * 238);
  for (int r : {0, 1, 237}) {
    EXPECT_EQ(Rgb(471, r), QuarterTint(edge[r * 8 + 7], 0xFFFF));
    EXPECT_EQ(Rgb(8, r), Rgb(7, r));
  }
  GuiDrawShadeImage(472, 0, record.data(), 0xFFFF, 1);
  EXPECT_EQ(CountDrawn(), 480 * 238);
  // The mirrored edge fills columns 472 to 479, so column 479 - c has to match column c.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(Rgb(479 - c, 5), Rgb(c, 5)) << c;

  lcd_->Clear();
  GuiDrawShadeImage(0, 0, record.data(), 0xFFFF, 5);
  // Orientation 5 stretches the same edge over 424 columns instead of 472.
  EXPECT_EQ(CountDrawn(), 424 * 238);
}

TEST_F(ImageOps, ColorImageOrientationsAndFallback) {
  const auto record = ColorRecord(3, 2, kColors);
  auto color = [](int i) { return static_cast<int>(kColors[i]); };
  struct Case {
    std::uint8_t orient;
    PixelGrid expected;
  };
  // 1 mirrors and 2 turns upside down, the reverse of the gray images' numbering.
  const Case cases[] = {
      {0, Layout({{0, 1, 2}, {3, 4, 5}}, color)},
      {1, Layout({{2, 1, 0}, {5, 4, 3}}, color)},  // mirrored
      {2, Layout({{3, 4, 5}, {0, 1, 2}}, color)},  // upside down
      {3, Layout({{5, 4, 3}, {2, 1, 0}}, color)},
      {9, Layout({{5, 4, 3}, {2, 1, 0}}, color)},  // anything else acts as 3
  };
  for (const Case& c : cases) {
    lcd_->Clear();
    GuiDrawColorImageOriented(2, 3, record.data(), c.orient);
    EXPECT_EQ(Region(2, 3, 3, 2), c.expected) << "orient " << int{c.orient};
  }
  lcd_->Clear();
  // The plain function has to give the same picture as orientation 0.
  GuiDrawColorImage(2, 3, record.data());
  EXPECT_EQ(Region(2, 3, 3, 2), cases[0].expected);
}

TEST_F(ImageOps, RecolorSwapsTheKeyOrLightsUpDarkPixels) {
  const std::array<std::uint16_t, 4> colors = {0x0000, 0x4000, 0x39E7, 0x1234};
  const auto record = ColorRecord(4, 1, colors);

  GuiDrawColorImageRecolor(0, 0, record.data(), 1, 0x1234, 0xF800);
  // Orientation 1 mirrors the row and swaps the key for the new colour, so 0x1234, last in the
  // record, comes out first as 0xF800.
  EXPECT_EQ(Region(0, 0, 4, 1), (PixelGrid{{0xF800, 0x39E7, 0x4000, 0x0000}}));

  // Orient 4: 0x39E7 (7, 15, 7) is dark; 0x4000 (red 8) and 0x1234 (blue 20) are not.
  GuiDrawColorImageRecolor(0, 0, record.data(), 4, 0x1234, 0x8410);
  // Orientation 4 keeps the order and ORs the colour into the dark pixels: 0x0000 becomes 0x8410.
  // The key is not swapped here, so 0x1234 stays.
  EXPECT_EQ(Region(0, 0, 4, 1), (PixelGrid{{0x8410, 0x4000, 0x39E7 | 0x8410, 0x1234}}));

  GuiDrawColorImageRecolor(0, 0, record.data(), 7, 0x0000, 0x07E0);
  // 7 acts like 1: mirrored, with the key swapped. This time the key is 0x0000, the record's first
  // pixel, so the new colour comes last.
  EXPECT_EQ(Region(0, 0, 4, 1), (PixelGrid{{0x1234, 0x39E7, 0x4000, 0x07E0}}));
}

TEST_F(ScreenImageOps, TileDrawsWholeCopiesOnly) {
  std::vector<std::uint16_t> tile(40 * 58);
  for (std::size_t i = 0; i < tile.size(); ++i) tile[i] = static_cast<std::uint16_t>(i * 37);
  const auto record = ColorRecord(40, 58, tile);
  struct Case {
    int area_w, area_h, drawn;
  };
  // The number of copies is the whole part of each division. 120 x 116 holds 3 * 2 = 6 tiles, 79
  // columns hold one tile of 40, and 57 rows hold none of 58.
  for (const Case& c : {Case{80, 58, 2 * 40 * 58}, Case{79, 58, 40 * 58}, Case{80, 57, 0}, Case{39, 100, 0},
                        Case{120, 116, 6 * 40 * 58}}) {
    lcd_->Clear();
    GuiTileColorImage(5, 6, static_cast<std::uint16_t>(c.area_w), static_cast<std::uint16_t>(c.area_h), record.data());
    EXPECT_EQ(CountDrawn(), c.drawn) << c.area_w << "x" << c.area_h;
  }
  // This reads the last case, which started at (5, 6). The second copy across starts at x 45 and
  // the second one down at y 64, and pixel (3, 2) of that copy is tile entry 2 * 40 + 3.
  EXPECT_EQ(Rgb(45 + 3, 64 + 2), tile[2 * 40 + 3]);

  // An empty picture has nothing to tile (and must not divide by its width).
  const auto empty = ColorRecord(0, 58, {});
  lcd_->Clear();
  GuiTileColorImage(0, 0, 80, 58, empty.data());
  EXPECT_EQ(CountDrawn(), 0);
}

TEST_F(ImageOps, BitmapOpaqueAndTransparentOrientations) {
  // 8 x 2: row 0 only the leftmost pixel, row 1 the two rightmost.
  const std::uint8_t bitmap[] = {8, 0, 2, 0, 0x80, 0x03};
  GuiDrawState.ForeColor = 0xF800;
  GuiDrawState.BackColor = 0x001F;
  // Mode 0 also paints the back colour. Had orientation 3 been followed, the single pixel of row 0
  // would have moved to (7, 1).
  GuiDrawBitmap(0, 0, bitmap, 0, 3);  // orient ignored when opaque
  EXPECT_EQ(Region(0, 0, 8, 2)[0], (std::vector<int>{0xF800, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}));
  EXPECT_EQ(Region(0, 0, 8, 2)[1], (std::vector<int>{0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0xF800, 0xF800}));

  struct Case {
    std::uint8_t orient;
    std::vector<std::pair<int, int>> set;  // (x, y) of the ink
  };
  const Case cases[] = {
      {0, {{0, 0}, {6, 1}, {7, 1}}},
      {1, {{7, 0}, {0, 1}, {1, 1}}},
      {2, {{0, 1}, {6, 0}, {7, 0}}},
      {3, {{7, 1}, {0, 0}, {1, 0}}},
      {4, {}},
  };
  for (const Case& c : cases) {
    lcd_->Clear();
    GuiDrawBitmap(10, 10, bitmap, 1, c.orient);
    // Mode 1 draws the ink alone, so the count is three and not sixteen. The unknown orientation 4
    // draws nothing.
    EXPECT_EQ(CountDrawn(), static_cast<int>(c.set.size())) << int{c.orient};
    for (auto [x, y] : c.set) EXPECT_EQ(Rgb(10 + x, 10 + y), 0xF800) << int{c.orient} << ": " << x << "," << y;
  }
}

TEST_F(ImageOps, DecimalDotIsTheRoundEightByEightMark) {
  GuiDrawState.ForeColor = 0xFFFF;
  GuiDrawState.BackColor = 0x0000;
  // The dot is drawn opaque, so the dots in the rows below stand for pixels painted black, not for
  // untouched ones.
  GuiDrawBitmap(0, 0, kGuiDecimalDot, 0, 0);
  const char* rows[] = {"........", "........", "...##...", "..####..", ".######.", ".######.", "..####..", "...##..."};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(Rgb(x, y), rows[y][x] == '#' ? 0xFFFF : 0x0000) << x << "," << y;
}

// Records are trusted constants, yet a damaged one must never reach past
// its buffer or draw garbage: anything but a stream that fills the picture
// exactly draws nothing.
TEST_F(ImageOps, DamagedRecordsDrawNothing) {
  std::vector<std::uint8_t> values(64);
  for (int i = 0; i < 64; ++i) values[i] = static_cast<std::uint8_t>(i * 3);
  const auto good = CoverageRecord(8, 8, values);

  auto with_header = [&](int w, int h) {
    // Works on a copy of the good record and rewrites its width and height, each stored low byte
    // first, while the stream stays the same.
    auto r = good;
    r[0] = static_cast<std::uint8_t>(w), r[1] = static_cast<std::uint8_t>(w >> 8);
    r[2] = static_cast<std::uint8_t>(h), r[3] = static_cast<std::uint8_t>(h >> 8);
    return r;
  };
  auto truncated = good;
  truncated[4] = static_cast<std::uint8_t>(truncated[4] - 3);
  auto corrupted = good;
  // The header is kept, so the size still looks right and the fault lies in the stream alone.
  for (std::size_t i = kImageRecordHeaderSize; i < corrupted.size(); ++i) corrupted[i] = 0xFF;

  const std::vector<std::uint8_t> damaged[] = {
      with_header(8, 7),          // stream longer than the picture
      with_header(8, 9),          // stream shorter than the picture
      with_header(65535, 65535),  // a header asking for gigabytes
      truncated,
      corrupted,
  };
  for (const auto& record : damaged) {
    lcd_->Clear();
    GuiDrawGrayImage(0, 0, record.data(), 0xFFFF, 0x0000, 0);
    GuiDrawShadeImage(0, 0, record.data(), 0xFFFF, 0);
    GuiDrawShadeImageKeyed(0, 0, record.data(), 0xFFFF, 1);
    // A colour picture needs two bytes a pixel, 128 for 8 x 8, so even the 64 bytes of the
    // undamaged stream would not fill it.
    GuiDrawColorImage(0, 0, record.data());
    GuiTileColorImage(0, 0, 40, 40, record.data());
    EXPECT_EQ(CountDrawn(), 0);
  }
  // The undamaged record is drawn last, which shows that the empty displays above came from the
  // damage and not from the test's setup.
  GuiDrawGrayImage(0, 0, good.data(), 0xFFFF, 0x0000, 0);
  EXPECT_EQ(CountDrawn(), 64);
}

}  // namespace
