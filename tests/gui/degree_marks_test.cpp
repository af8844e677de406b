// The three characters the unit texts print as degree marks: '^' and '`'
// draw a small degree ring, '@' a degree-Celsius mark, in every font with
// those characters, sitting high like a superscript.
#include <gtest/gtest.h>

#include <string>

#include "gui/fonts.h"
#include "gui/text.h"
#include "gui_fixture.h"

namespace {

struct Cell {
  FontId font_id;
  int width;
  int height;
};
constexpr Cell kFonts[] = {
    {kFont6x12, 6, 12}, {kFont8x16, 8, 16}, {kFont10x20, 10, 20}, {kFont12x24, 12, 24}, {kFont16x24, 16, 24}};

class DegreeMarks : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Attach(40, 40);
  }
  // The glyph's ink, true where drawn in the fore colour.
  std::vector<std::vector<bool>> Ink(const Cell& cell, char c) {
    LcdFillRect(0, 0, 40, 40, 0xFFFF);
    GuiDrawState.FontId = static_cast<std::uint8_t>(cell.font_id);
    const char text[2] = {c, 0};
    GuiDrawString(0, 0, text);
    std::vector<std::vector<bool>> ink(cell.height, std::vector<bool>(cell.width));
    for (int y = 0; y < cell.height; ++y)
      for (int x = 0; x < cell.width; ++x) ink[y][x] = Rgb(x, y) == 0x0000;
    return ink;
  }
  // Rows of the upper part that hold a paper pixel which a flood from the
  // cell's edges cannot reach: the inside of a ring.
  static std::vector<int> EnclosedRows(const std::vector<std::vector<bool>>& ink) {
    const int h = static_cast<int>(ink.size());
    const int w = static_cast<int>(ink[0].size());
    std::vector<std::vector<bool>> outside(h, std::vector<bool>(w));
    std::vector<std::pair<int, int>> todo;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && !ink[y][x]) todo.emplace_back(x, y);
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      if (x < 0 || y < 0 || x >= w || y >= h || ink[y][x] || outside[y][x]) continue;
      outside[y][x] = true;
      todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    std::vector<int> rows;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (!ink[y][x] && !outside[y][x]) {
          rows.push_back(y);
          break;
        }
    return rows;
  }
  static int LowestInkRow(const std::vector<std::vector<bool>>& ink) {
    int lowest = -1;
    for (int y = 0; y < static_cast<int>(ink.size()); ++y)
      for (bool b : ink[y]) lowest = b ? y : lowest;
    return lowest;
  }
};

TEST_F(DegreeMarks, CaretAndBackQuoteAreASuperscriptRing) {
  for (const Cell& cell : kFonts) {
    for (char c : {'^', '`'}) {
      const auto ink = Ink(cell, c);
      const auto hole = EnclosedRows(ink);
      ASSERT_FALSE(hole.empty()) << "font " << static_cast<int>(cell.font_id) << " '" << c << "': a ring has an inside";
      EXPECT_LT(LowestInkRow(ink), cell.height / 2)
          << "font " << static_cast<int>(cell.font_id) << " '" << c << "' sits high";
    }
  }
}

TEST_F(DegreeMarks, AtIsADegreeCelsiusMark) {
  for (const Cell& cell : kFonts) {
    const auto ink = Ink(cell, '@');
    const auto hole = EnclosedRows(ink);
    ASSERT_FALSE(hole.empty()) << "font " << static_cast<int>(cell.font_id) << ": the small ring";
    EXPECT_LT(hole.back(), cell.height / 2) << "font " << static_cast<int>(cell.font_id) << ": the ring sits high";
    // The C reaches down to the digits' baseline, on the right of the ring.
    const int low = LowestInkRow(ink);
    EXPECT_GT(low, cell.height / 2) << "font " << static_cast<int>(cell.font_id);
    bool right = false;
    for (int x = cell.width / 2; x < cell.width; ++x) right = right || ink[low][x];
    EXPECT_TRUE(right) << "font " << static_cast<int>(cell.font_id) << ": the C's foot";
    bool left = false;
    for (int x = 0; x < 3; ++x) left = left || ink[low][x];
    EXPECT_FALSE(left) << "font " << static_cast<int>(cell.font_id) << ": nothing under the ring";
  }
}

}  // namespace
