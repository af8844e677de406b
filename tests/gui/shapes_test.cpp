/*
 * Draws lines, frames, bevels, gradients and circles on a 64 x 64 test screen, then reads the
 * pixels back to check which were touched and in what colour. Colours come either as an argument
 * or from the shared GuiDrawState, which a test sets before it draws. Straight runs are also
 * checked through LcdTarget, which still holds the last window opened. A test that draws several
 * shapes calls Clear between them when it counts or collects pixels, since earlier ink would
 * otherwise be included.
 */
#include "gui/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "gui/tint.h"
#include "gui_fixture.h"

namespace {

class Shapes : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Attach(64, 64);
  }
  // Collects the coordinates whose colour differs from kUntouched. A pixel painted twice appears
  // once, and one painted in exactly the kUntouched colour would not appear, so test colours must
  // differ from it.
  std::set<std::pair<int, int>> Drawn() const {
    std::set<std::pair<int, int>> points;
    for (int y = 0; y < lcd_->height(); ++y)
      for (int x = 0; x < lcd_->width(); ++x)
        if (Rgb(x, y) != kUntouched) points.insert({x, y});
    return points;
  }
};

TEST_F(Shapes, SteppedLineFollowsItsErrorTerms) {
  struct Case {
    int x1, y1, x2, y2;
    std::set<std::pair<int, int>> points;
  };
  // The first two cases join the same ends in opposite directions and expect different middle
  // pixels: from (0,0) the line stays on y 0 until its last step, from (3,1) it stays on y 1.
  // Swapping the ends of a sloped line inside GuiDrawLine would break the second case.
  const Case cases[] = {
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
      {3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 1}, {0, 0}}},
      {10, 10, 12, 14, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {12, 14}}},
      {5, 5, 8, 8, {{5, 5}, {6, 6}, {7, 7}, {8, 8}}},
  };
  for (const Case& c : cases) {
    lcd_->Clear();
    GuiDrawLine(static_cast<std::uint16_t>(c.x1), static_cast<std::uint16_t>(c.y1), static_cast<std::uint16_t>(c.x2),
                static_cast<std::uint16_t>(c.y2), 0xFFFF);
    EXPECT_EQ(Drawn(), c.points) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST_F(Shapes, StraightLinesAreRunsFromTheSmallerEnd) {
  GuiDrawLine(9, 4, 2, 4, 0xF800);
  // The ends are given right to left, yet the window must open at the smaller x, with both ends
  // included: 9 - 2 + 1 = 8.
  EXPECT_EQ(LcdTarget.window_x0, 2);
  EXPECT_EQ(LcdTarget.window_width, 8);
  EXPECT_EQ(CountDrawn(), 8);

  lcd_->Clear();
  GuiDrawLine(3, 20, 3, 11, 0xF800);
  EXPECT_EQ(LcdTarget.window_y0, 11);
  EXPECT_EQ(LcdTarget.window_height, 10);
  EXPECT_EQ(CountDrawn(), 10);

  lcd_->Clear();
  GuiDrawLine(7, 7, 7, 7, 0xF800);
  EXPECT_EQ(LcdTarget.window_width, 1);
  EXPECT_EQ(LcdTarget.window_height, 1);
  EXPECT_EQ(Drawn(), (std::set<std::pair<int, int>>{{7, 7}}));
}

TEST_F(Shapes, RectIsAnOutline) {
  GuiDrawRect(2, 3, 5, 4, 0x07E0);
  // Two full rows of 5, plus two columns of 4 - 2 = 2 because the rows already hold the corners:
  // 14 pixels.
  EXPECT_EQ(CountDrawn(), 2 * 5 + 2 * 2);
  EXPECT_EQ(Rgb(6, 6), 0x07E0);
  EXPECT_EQ(Rgb(4, 4), kUntouched);
}

TEST_F(Shapes, RoundRectSoftensCornersTowardBackColor) {
  GuiDrawState.BackColor = 0x0000;
  GuiDrawRoundRect(10, 10, 20, 12, 0xFFFF);
  // Halfway between white (31, 63, 31) and the black BackColor, with each channel rounded down.
  const int mid = PackRgb565(15, 31, 15);
  // Last column and row of the shape: 10 + 20 - 1 = 29 and 10 + 12 - 1 = 21.
  const int r = 29;
  const int b = 21;
  // Each corner: three solid pixels on the diagonal step, two blended ones.
  const std::vector<std::pair<int, int>> solid = {{11, 11},    {12, 11},       {11, 12},       {r - 1, 11},
                                                  {r - 2, 11}, {r - 1, 12},    {11, b - 1},    {12, b - 1},
                                                  {11, b - 2}, {r - 1, b - 1}, {r - 1, b - 2}, {r - 2, b - 1}};
  const std::vector<std::pair<int, int>> soft = {{12, 10}, {10, 12},    {r - 2, 10}, {r, 12},
                                                 {12, b},  {10, b - 2}, {r, b - 2},  {r - 2, b}};
  for (auto [x, y] : solid) EXPECT_EQ(Rgb(x, y), 0xFFFF) << x << "," << y;
  for (auto [x, y] : soft) EXPECT_EQ(Rgb(x, y), mid) << x << "," << y;
  for (auto [x, y] : {std::pair{10, 10}, std::pair{11, 10}, std::pair{r, b}, std::pair{r, 10}})
    EXPECT_EQ(Rgb(x, y), kUntouched) << x << "," << y;
  EXPECT_EQ(Rgb(13, 10), 0xFFFF);
  EXPECT_EQ(Rgb(10, 13), 0xFFFF);
  // Each corner takes three pixels from both edges it joins, leaving 20 - 6 = 14 across and 12 - 6
  // = 6 down. With five pixels per corner the total is 28 + 12 + 20 = 60.
  EXPECT_EQ(CountDrawn(), 2 * 14 + 2 * 6 + 4 * 5);
}

TEST_F(Shapes, PanelBevelAndFill) {
  // The panel covers x 4 to 13 and y 4 to 11. Its bevel is two pixels deep, so the fill spans
  // (6,6) to (11,9), and the count of 80 proves that the 10 x 8 area has no holes.
  GuiDrawPanel(4, 4, 10, 8, 0x001F);
  EXPECT_EQ(Rgb(8, 4), 0x1082);   // top edge
  EXPECT_EQ(Rgb(8, 5), 0x31A6);   // inner top
  EXPECT_EQ(Rgb(8, 10), 0x3186);  // inner bottom
  EXPECT_EQ(Rgb(8, 11), 0x2124);  // bottom edge
  EXPECT_EQ(Rgb(4, 8), 0x0841);   // left edge, drawn after the rows
  EXPECT_EQ(Rgb(12, 8), 0x3187);  // inner right
  EXPECT_EQ(Rgb(13, 8), 0x0861);  // right edge
  EXPECT_EQ(Rgb(6, 6), 0x001F);
  EXPECT_EQ(Rgb(11, 9), 0x001F);
  EXPECT_EQ(CountDrawn(), 80);
}

TEST_F(Shapes, SliderThumbShadesAndGrips) {
  const std::uint16_t c = PackRgb565(20, 40, 20);
  GuiDrawSliderThumb(0, 0, 20, 16, c);
  // Column 15 is clear of the grips at 3, 6 and 9, so it shows the row shading alone: half of each
  // channel on the outer rows, three quarters on the next ones (20 * 3 / 4 = 15), and the plain
  // colour in the middle.
  EXPECT_EQ(Rgb(15, 0), PackRgb565(10, 20, 10));
  EXPECT_EQ(Rgb(15, 1), PackRgb565(15, 30, 15));
  EXPECT_EQ(Rgb(15, 8), c);
  EXPECT_EQ(Rgb(15, 14), PackRgb565(15, 30, 15));
  EXPECT_EQ(Rgb(15, 15), PackRgb565(10, 20, 10));
  for (int x : {3, 6, 9}) {
    // Rows 4 and 11 keep the body colour, which pins the grip's ends to rows 5 and 10.
    EXPECT_EQ(Rgb(x, 4), c);
    EXPECT_EQ(Rgb(x, 5), 0x630C);
    EXPECT_EQ(Rgb(x, 10), 0x630C);
    EXPECT_EQ(Rgb(x, 11), c);
  }
}

TEST_F(Shapes, DottedLinesAlternateInkAndPaper) {
  GuiDrawState.ForeColor = 0xF800;
  GuiDrawState.BackColor = 0x001F;
  GuiDrawDottedHLine(1, 1, 5);  // an odd pixel at the end is not drawn
  EXPECT_EQ(Region(1, 1, 6, 1), (PixelGrid{{0xF800, 0x001F, 0xF800, 0x001F, kUntouched, kUntouched}}));
  GuiDrawDottedVLine(1, 3, 4);
  EXPECT_EQ(Region(1, 3, 1, 5), (PixelGrid{{0xF800}, {0x001F}, {0xF800}, {0x001F}, {kUntouched}}));
}

TEST_F(Shapes, GradientLineRampsUpThenDown) {
  GuiDrawState.ForeColor = 0xFFFF;
  // Six pixels at each end stay blank, so a length of 12 leaves nothing to draw, and a shorter one
  // must not wrap round to a huge length.
  GuiDrawGradientLine(0, 0, 12, 0);
  GuiDrawGradientLine(0, 1, 5, 0);
  EXPECT_EQ(CountDrawn(), 0);

  GuiDrawGradientLine(0, 2, 32, 0);  // e = 20, n = 10
  std::vector<int> row;
  for (int x = 0; x < 32; ++x) row.push_back(Rgb(x, 2));
  // With the margins taken off, the ramps cover x 6 to 25; 5 and 26 are the nearest pixels
  // outside.
  for (int x : {0, 5, 26, 31}) EXPECT_EQ(row[x], kUntouched) << x;
  for (int i = 0; i < 10; ++i) {
    // The rising half goes from 32 at i = 0 to 9 * 448 / 20 + 32 = 233 at i = 9. The falling half
    // starts at 255 and ends at 255 - 201 = 54.
    EXPECT_EQ(row[6 + i], FullTint(i * 448 / 20 + 32, 0xFFFF)) << i;
    EXPECT_EQ(row[16 + i], FullTint(255 - i * 448 / 20, 0xFFFF)) << i;
  }
  GuiDrawGradientLine(0, 3, 32, 1);
  // A last argument of 1 puts the falling half first, so the line is bright at its ends and dim in
  // the middle.
  EXPECT_EQ(Rgb(6, 3), FullTint(255, 0xFFFF));
  EXPECT_EQ(Rgb(16, 3), FullTint(32, 0xFFFF));
}

TEST_F(Shapes, FillCircleOfRadiusZeroIsOnePixel) {
  GuiFillCircle(20, 20, 0, 0xFFFF);
  EXPECT_EQ(Drawn(), (std::set<std::pair<int, int>>{{20, 20}}));
}

TEST_F(Shapes, FillCircleIsASolidSymmetricDisc) {
  for (int r : {1, 5, 13, 20}) {
    lcd_->Clear();
    GuiFillCircle(30, 30, static_cast<std::uint16_t>(r), 0xFFFF);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const double d = std::hypot(x - 30, y - 30);
        const bool drawn = Rgb(x, y) != kUntouched;
        // Pixels between the two limits may go either way, which leaves room for rounding at the
        // rim. For r = 5, distances up to 4.5 must be filled and those above 5.75 must be blank.
        if (d <= r - 0.5) {
          ASSERT_TRUE(drawn) << "r " << r << " hole at " << x << "," << y;
        }
        if (d > r + 0.75) {
          ASSERT_FALSE(drawn) << "r " << r << " spill at " << x << "," << y;
        }
        ASSERT_EQ(drawn, Rgb(60 - x, y) != kUntouched) << "r " << r << " at " << x << "," << y;
        ASSERT_EQ(drawn, Rgb(x, 60 - y) != kUntouched) << "r " << r << " at " << x << "," << y;
      }
  }
}

TEST_F(Shapes, CircleQuadrantKinds) {
  auto outline = [&](int kind) {
    lcd_->Clear();
    GuiDrawCircleQuadrant(30, 30, 20, 0xFFFF, static_cast<std::uint8_t>(kind));
    return Drawn();
  };
  const auto whole = outline(1);
  for (auto [x, y] : whole) {
    EXPECT_NEAR(std::hypot(x - 30, y - 30), 20.0, 1.0) << x << "," << y;
    // 60 - x mirrors a column about the centre, 30, so each outline point needs a partner on the
    // other side.
    EXPECT_TRUE(whole.count({60 - x, y})) << x << "," << y;
    EXPECT_TRUE(whole.count({x, 60 - y})) << x << "," << y;
  }
  // Without the lower right octant (the extra point of each step may reach
  // one pixel past the diagonal).
  const auto open = outline(2);
  for (auto [x, y] : open) {
    EXPECT_NEAR(std::hypot(x - 30, y - 30), 20.0, 1.0) << x << "," << y;
    const bool lower_right_octant = y > 30 && (x - 30) > (y - 30) + 1;
    EXPECT_FALSE(lower_right_octant) << x << "," << y;
  }
  // Dropping one octant of eight leaves about 7/8 of the points; the 3/4 bound catches a second
  // missing octant while allowing for points shared at the joins.
  EXPECT_GT(open.size(), whole.size() * 3 / 4);
  EXPECT_TRUE(open.count({10, 30}));
  // Only the left upper octant.
  for (auto [x, y] : outline(3)) {
    // The bound reduces to x <= y, which together with y <= 30 is the wedge between the left axis
    // and the upper left diagonal.
    EXPECT_LT(x, 30 - (30 - y) + 1) << x << "," << y;
    EXPECT_LE(y, 30) << x << "," << y;
  }
  // Kinds on either side of 1 to 3 must draw nothing.
  EXPECT_TRUE(outline(0).empty());
  EXPECT_TRUE(outline(4).empty());
}

}  // namespace
