/*
 * Draws arcs, dial dots, antialiased lines and needle markers through the public Gui calls, then
 * reads the pixels back from a 480 x 320 test display. The fixture boils a drawing down to the
 * rows drawn in each column, or the columns drawn in each row, so a test can state its shape
 * without listing colours; single pixels then check the shading. The display keeps what was drawn,
 * so a test that draws several times clears it in between. The needle tests rest on the sprite
 * table: first its boxes are checked, then the drawn quarter against its bytes, then the other
 * quarters against that one.
 */
#include "gui/meters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "gui/ring_markers.h"
#include "gui/tint.h"
#include "gui_fixture.h"

namespace {

class Meters : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Attach(480, 320);
  }
  // Drawn rows per column, or drawn columns per row.
  std::map<int, std::vector<int>> Columns() const {
    // A pixel counts as drawn when it differs from kUntouched, so one painted black counts too.
    // Columns with nothing drawn get no entry: size() is the number of drawn columns, and begin()
    // and rbegin() are the outermost ones. The row lists come out ascending, which lets tests
    // compare them with Span.
    std::map<int, std::vector<int>> columns;
    for (int x = 0; x < lcd_->width(); ++x)
      for (int y = 0; y < lcd_->height(); ++y)
        if (Rgb(x, y) != kUntouched) columns[x].push_back(y);
    return columns;
  }
  std::map<int, std::vector<int>> Rows() const {
    std::map<int, std::vector<int>> rows;
    for (int y = 0; y < lcd_->height(); ++y)
      for (int x = 0; x < lcd_->width(); ++x)
        if (Rgb(x, y) != kUntouched) rows[y].push_back(x);
    return rows;
  }
  // Gives count consecutive values, ascending: Span(10, 2) is {10, 11}.
  static std::vector<int> Span(int first, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(first + i);
    return v;
  }
};

TEST_F(Meters, ArcRimWalksTheTopBetweenItsAngles) {
  GuiDrawArcAA(240, 200, 150, 40, 140, 0xF800, 6);
  const auto columns = Columns();
  ASSERT_FALSE(columns.empty());
  // 150 cos 40 is 114.9, cut to 114. The angles 40 and 140 lie evenly about the vertical, so the
  // arc covers 2 * 114 + 1 = 229 columns.
  EXPECT_EQ(columns.begin()->first, 240 - 114);
  EXPECT_EQ(columns.rbegin()->first, 240 + 114);
  EXPECT_EQ(columns.size(), 229u);
  for (const auto& [x, ys] : columns) ASSERT_EQ(ys.size(), 6u) << x;
  // Straight above the centre the circle ends on a whole pixel.
  EXPECT_EQ(
      Region(240, 49, 1, 6),
      (PixelGrid{{0x0000}, {0x0000}, {0xF800}, {0xF800}, {SaturatedShade(127, 0xF800)}, {SaturatedShade(63, 0xF800)}}));
}

TEST_F(Meters, ArcKindsDifferInThickness) {
  struct Case {
    std::uint8_t kind;
    std::size_t height;
  };
  // Kind 5 is left out here because it walks rows instead of columns and has its own tests below.
  for (const Case& c : {Case{1, 2}, Case{2, 3}, Case{6, 6}}) {
    lcd_->Clear();
    GuiDrawArcAA(240, 200, 100, 60, 120, 0x8410, c.kind);
    for (const auto& [x, ys] : Columns()) ASSERT_EQ(ys.size(), c.height) << int{c.kind} << " at " << x;
    // Soft pixels shade toward white for a mid grey.
    const int top = Columns().at(240).front();
    EXPECT_EQ(Rgb(240, top + static_cast<int>(c.height) - 1),
              c.kind == 6 ? SaturatedShade(63, 0xFFFF) : SaturatedShade(127, 0xFFFF));
  }
  for (int kind : {0, 3, 4, 7}) {
    lcd_->Clear();
    GuiDrawArcAA(240, 200, 100, 60, 120, 0x8410, static_cast<std::uint8_t>(kind));
    EXPECT_EQ(CountDrawn(), 0) << kind;
  }
}

TEST_F(Meters, ArcKind5DrawsTheSteepSides) {
  GuiDrawArcAA(240, 200, 100, 10, 60, 0xFFFF, 5);
  auto rows = Rows();
  // 100 sin 60 is 86.6 and 100 sin 10 is 17.4; both are cut to whole rows above the centre at 200.
  EXPECT_EQ(rows.begin()->first, 200 - 86);
  EXPECT_EQ(rows.rbegin()->first, 200 - 17);
  for (const auto& [y, xs] : rows) {
    ASSERT_EQ(xs.size(), 6u) << y;
    ASSERT_GT(xs.front(), 240) << y;
  }
  // Where the circle crosses a whole pixel, the solid pair sits just inside it.
  const int y0 = 200 - 60;  // 100^2 - 60^2 = 80^2
  // The six pixels of this row are 317 to 322, and the solid pair 319 and 320 is the third and
  // fourth of them.
  EXPECT_EQ(rows.at(y0).front(), 240 + 80 - 3);
  EXPECT_EQ(Rgb(240 + 80 - 1, y0), 0xFFFF);
  EXPECT_EQ(Rgb(240 + 80, y0), 0xFFFF);

  lcd_->Clear();
  GuiDrawArcAA(240, 200, 100, 120, 170, 0xFFFF, 5);
  rows = Rows();
  EXPECT_EQ(rows.begin()->first, 200 - 86);
  EXPECT_EQ(rows.rbegin()->first, 200 - 17);
  // The left band is 159 to 164 with 161 and 162 solid, again the third and fourth pixels. It is
  // no exact mirror of the right side: 317 to 322 mirrored about 240 would be 158 to 163, one
  // pixel further left.
  EXPECT_EQ(rows.at(y0).front(), 240 - 80 - 1);
  EXPECT_EQ(Rgb(240 - 80 + 1, y0), 0xFFFF);
  EXPECT_EQ(Rgb(240 - 80 + 2, y0), 0xFFFF);
}

TEST_F(Meters, ArcKind5RightSideReachesBelowTheCentre) {
  // The cast turns -60 into 65476, so the arc has to read the angle back as signed to reach below
  // the centre.
  GuiDrawArcAA(240, 200, 100, static_cast<std::uint16_t>(-60), 40, 0xFFFF, 5);
  const auto rows = Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.begin()->first, 200 - 64) << "100 sin 40 = 64";
  EXPECT_EQ(rows.rbegin()->first, 200 + 86) << "100 sin -60 = -86";
  for (const auto& [y, xs] : rows) ASSERT_GT(xs.front(), 240) << "the right side at " << y;
}

TEST_F(Meters, DialDotTurnsWhiteOnMajorMarks) {
  struct Case {
    int deg;
    std::uint16_t color;
    std::uint16_t center;  // full coverage in the dot's middle
    int at_deg;            // where it lands
  };
  // At 65, 325 and 15 the dot is white whatever colour was passed. 375 lands on the same spot as
  // 15 but keeps its red, so the mark is judged by the angle as passed, before it is brought into
  // one turn.
  const Case cases[] = {
      {65, 0xF800, 0xF7DE, 65},  {70, 0xF800, 0xF000, 70}, {325, 0x001F, 0xF7DE, 325},
      {375, 0xF800, 0xF000, 15}, {15, 0x07E0, 0xF7DE, 15}, {14, 0x07E0, 0x07C0, 14},
  };
  for (const Case& c : cases) {
    lcd_->Clear();
    GuiDrawDialDot(240, 160, 100, static_cast<std::uint16_t>(c.deg), c.color);
    const float a = static_cast<float>(c.at_deg) / 180.0f * 3.1415925f;
    // Sine and cosine are cut toward zero before the centre is added, and the 11 x 11 dot starts 5
    // pixels up and left of that point. For 325 degrees the offsets are 81 and -57, so the window
    // opens at x = 240 + 81 - 5 = 316 and y = 160 + 57 - 5 = 212.
    const int x = static_cast<int>(std::cos(a) * 100.0f) + 240 - 5;
    const int y = 160 - static_cast<int>(std::sin(a) * 100.0f) - 5;
    EXPECT_EQ(LcdTarget.window_x0, x) << c.deg;
    EXPECT_EQ(LcdTarget.window_y0, y) << c.deg;
    EXPECT_EQ(Rgb(x + 5, y + 5), c.center) << c.deg;
    EXPECT_EQ(Rgb(x, y), 0x0000) << c.deg;  // the corners draw black
    EXPECT_EQ(CountDrawn(), 121) << c.deg;
  }
}

TEST_F(Meters, AaLineWalksPairsAndLeavesTheLastColumn) {
  GuiDrawLineAA(10, 10, 20, 15, 0x8410);
  const auto columns = Columns();
  ASSERT_EQ(columns.size(), 10u);
  EXPECT_EQ(columns.begin()->first, 10);
  EXPECT_EQ(columns.rbegin()->first, 19);
  // The line falls half a pixel per column: row 10 at column 10, 11 at column 12 and 14.5 at
  // column 19. Each column gets the whole row and the one below it. Column 20, the end point,
  // stays undrawn.
  EXPECT_EQ(columns.at(10), Span(10, 2));
  EXPECT_EQ(columns.at(12), Span(11, 2));
  EXPECT_EQ(columns.at(19), Span(14, 2));
  // Whole coverage on the line, none beside it, then half and half.
  EXPECT_EQ(Rgb(10, 10), 0xFFFF);
  EXPECT_EQ(Rgb(10, 11), 0x0000);
  EXPECT_EQ(Rgb(11, 10), SaturatedShade(127, 0xFFFF));
  EXPECT_EQ(Rgb(11, 11), SaturatedShade(127, 0xFFFF));

  lcd_->Clear();
  // With the end points swapped the walk still starts at the left, so the same columns are drawn
  // and 20 is again the one left out.
  GuiDrawLineAA(20, 15, 10, 10, 0x001F);
  EXPECT_EQ(Columns(), columns);
  EXPECT_EQ(Rgb(10, 10), 0x001F);
  EXPECT_EQ(Rgb(11, 11), SaturatedShade(127, 0x001F));
}

TEST_F(Meters, AaLineRegimes) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    std::map<int, std::vector<int>> rows;  // drawn columns per row
  };
  // In the rising case the pair is the line's row and the one above it: column 10 gets rows 20 and
  // 19. Steep lines step by row and pair columns x and x + 1. In these cases the row or column of
  // the second end point is not drawn.
  const Case cases[] = {
      // clang-format off
      {"rising up-right", 10, 20, 14, 18,
       {{18, {12, 13}}, {19, {10, 11, 12, 13}}, {20, {10, 11}}}},
      {"steep down-right", 10, 10, 12, 14, {{10, {10, 11}}, {11, {10, 11}}, {12, {11, 12}}, {13, {11, 12}}}},
      {"steep up-right", 10, 14, 12, 10, {{14, {10, 11}}, {13, {10, 11}}, {12, {11, 12}}, {11, {11, 12}}}},
      // clang-format on
  };
  for (const Case& c : cases) {
    lcd_->Clear();
    GuiDrawLineAA(static_cast<std::uint16_t>(c.x1), static_cast<std::uint16_t>(c.y1), static_cast<std::uint16_t>(c.x2),
                  static_cast<std::uint16_t>(c.y2), 0xFFFF);
    EXPECT_EQ(Rows(), c.rows) << c.name;
  }
}

TEST_F(Meters, AaLineFamilyPixelsPerStep) {
  GuiDrawLineAA3(10, 10, 14, 12, 0x8410);
  // Three pixels per column: the first and last share the coverage, here whole and none, around a
  // solid middle one.
  EXPECT_EQ(Region(10, 10, 1, 3), (PixelGrid{{0xFFFF}, {0x8410}, {0x0000}}));
  EXPECT_EQ(Columns().size(), 4u);

  lcd_->Clear();
  GuiDrawLine2(10, 10, 14, 12, 0x8410);
  EXPECT_EQ(Region(10, 10, 1, 2), (PixelGrid{{0x8410}, {0x8410}}));
  // At column 11 the line is at row 10.5, yet rows 10 and 11 are drawn as at column 10: this
  // variant drops the fraction and never shades.
  EXPECT_EQ(Region(11, 10, 1, 2), (PixelGrid{{0x8410}, {0x8410}}));
  EXPECT_EQ(CountDrawn(), 8);

  // Straight lines are solid runs including both ends.
  lcd_->Clear();
  GuiDrawLineAA(10, 10, 20, 10, 0x8410);
  EXPECT_EQ(Rows(), (std::map<int, std::vector<int>>{{10, Span(10, 11)}}));
}

TEST_F(Meters, PointerPieceTakesItsSlopeFromTheAimedPoint) {
  // Aimed along the diagonal, the walk between (10,10) and (20,15) climbs a
  // pixel every column.
  GuiDrawLineAAToward(10, 10, 20, 15, 30, 30, 0xFFFF);
  const auto columns = Columns();
  ASSERT_EQ(columns.size(), 10u);
  // Nine columns after the start at row 10 the walk is at row 19, well past the end point's row
  // 15. The end point only limits the number of columns.
  EXPECT_EQ(columns.at(19), Span(19, 2));

  // Aimed back over the start, the walk starts from the other end point.
  lcd_->Clear();
  // (0, 5) lies on the line through both end points, so the slope is the piece's own and the plain
  // line must cover the same pixels.
  GuiDrawLineAAToward(20, 15, 10, 10, 0, 5, 0xFFFF);
  const auto back = Columns();
  lcd_->Clear();
  GuiDrawLineAA(10, 10, 20, 15, 0xFFFF);
  EXPECT_EQ(back, Columns());

  // Aimed straight up: a steep walk with no drift at all.
  lcd_->Clear();
  // The end point (13, 10) sets only how many rows are walked, 20 up to 11; its column 13 has no
  // effect.
  GuiDrawLineAAToward(10, 20, 13, 10, 10, 0, 0xFFFF);
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 10u);
  for (const auto& [y, xs] : rows) EXPECT_EQ(xs, Span(10, 2)) << y;
  EXPECT_EQ(rows.begin()->first, 11);
}

TEST(RingMarkers, SpritesSitInTheirBoxes) {
  const int boxes[13][4] = {{73, 0, 4, 13},   {63, 1, 5, 13},   {54, 3, 6, 12},  {45, 6, 7, 12},  {37, 10, 8, 12},
                            {28, 15, 10, 12}, {21, 22, 11, 10}, {15, 29, 11, 9}, {10, 37, 11, 8}, {5, 46, 12, 7},
                            {2, 55, 13, 6},   {0, 64, 13, 5},   {0, 74, 13, 4}};
  for (int k = 0; k < kRingMarkerCount; ++k) {
    // A sprite starts with four bytes, x, y, width and height, followed by width * height coverage
    // bytes row by row.
    const std::uint8_t* sprite = kRingMarkerSprites[k];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sprite[i], boxes[k][i]) << "sprite " << k << " field " << i;
    int ink = 0;
    for (int j = 0; j < sprite[2] * sprite[3]; ++j) ink += sprite[4 + j] > 128;
    EXPECT_GE(ink, 10) << "sprite " << k << " is hardly a tick";
  }
}

TEST_F(Meters, NeedleDrawsOneMarkerOfTheRing) {
  constexpr int cx = 200;
  constexpr int cy = 150;
  // Returns a copy of the whole display, so that two markers can be compared after the second has
  // replaced the first.
  auto draw = [&](int index) {
    lcd_->Clear();
    GuiDrawNeedle(cx, cy, 0xFFFF, static_cast<std::uint8_t>(index));
    return Region(0, 0, 480, 320);
  };
  // The ring has indices 0 to 47; anything above draws nothing. The mirror loop below uses 48 for
  // that reason, as a blank where it has nothing to compare.
  for (int index : {48, 200}) {
    draw(index);
    EXPECT_EQ(CountDrawn(), 0) << index;
  }
  // The top quarter is drawn as stored.
  for (int k = 0; k < kRingMarkerCount; ++k) {
    // Index 12 + k shows sprite k, with its box offsets counted from (cx - 75, cy - 75). The whole
    // box is written, zero coverage included, hence the exact pixel count.
    const auto grid = draw(12 + k);
    const std::uint8_t* s = kRingMarkerSprites[k];
    EXPECT_EQ(CountDrawn(), s[2] * s[3]) << k;
    for (int r = 0; r < s[3]; ++r)
      for (int c = 0; c < s[2]; ++c)
        ASSERT_EQ(grid[cy + s[1] - 75 + r][cx + s[0] - 75 + c], FullTint(s[4 + r * s[2] + c], 0xFFFF)) << k;
  }
  // Index 24 - m, m and 24 + m all show sprite 12 - m: as stored, mirrored
  // about cx - 0.5, and upside down about cy + 0.5.
  for (int m = 0; m <= 12; ++m) {
    const auto upper_left = draw(24 - m);
    // At m = 12 the upper right index would be 12, the upper left marker itself, and at m = 0 the
    // lower left index would be 24, again the same one. Both are skipped.
    const auto upper_right = draw(m <= 11 ? m : 48);
    const auto lower_left = draw(m >= 1 ? 24 + m : 48);
    for (int y = 0; y < 320; ++y)
      for (int x = 1; x < 400; ++x) {
        if (m <= 11) {
          ASSERT_EQ(upper_right[y][x], upper_left[y][2 * cx - 1 - x]) << m << ": " << x << "," << y;
        }
        // The mirrored row is 301 - y, which falls below zero in the last rows of the display.
        if (m >= 1 && 2 * cy + 1 - y >= 0 && 2 * cy + 1 - y < 320) {
          ASSERT_EQ(lower_left[y][x], upper_left[2 * cy + 1 - y][x]) << m << ": " << x << "," << y;
        }
      }
  }
  // Index 36 + k turns sprite k (index 12 + k) half round, about (cx - 1, cy + 0.5).
  for (int k = 1; k <= 11; ++k) {
    // These are indices 37 to 47, the quarter the mirror loop leaves out, so with it all 48
    // indices are covered. Index 37, for example, is index 13 turned round.
    const auto top = draw(12 + k);
    const auto turned = draw(36 + k);
    for (int y = 1; y < 300; ++y)
      for (int x = 1; x < 398; ++x) ASSERT_EQ(turned[y][x], top[2 * cy + 1 - y][2 * cx - 2 - x]) << k;
  }
}

}  // namespace
