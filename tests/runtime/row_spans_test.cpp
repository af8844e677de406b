/*
 * Checks how written rows are gathered into spans, and how the LCD surface reports them. The first
 * test adds spans one by one and compares the ordered result; the second writes to a surface and
 * takes its rows into a RowSpans. Spans are half-open, so {3, 5} means rows 3 and 4, and a span
 * given without columns covers the whole row.
 */
#include "runtime/row_spans.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/virtual_lcd.h"

namespace {

// Spans added in any order come out ordered and disjoint, with rows fewer
// than kJoinGap apart joined.
TEST(RowSpans, AddKeepsSpansOrderedDisjointAndJoinsCloseOnes) {
  struct Case {
    const char* what;
    std::vector<RowSpan> added;
    std::vector<RowSpan> want;
  };
  // The gap counts the untouched rows between two spans: {0, 1} and {8, 9} leave rows 1 to 7,
  // seven of them, and join, while {9, 10} leaves eight and stays apart. A join takes the smallest
  // left and the largest right column, so 5-9, 0-2 and 7-12 become 0-12.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"an empty span", {{4, 4}}, {}},
      {"far apart", {{0, 1}, {30, 32}}, {{0, 1}, {30, 32}}},
      {"far apart, bottom first", {{30, 32}, {0, 1}}, {{0, 1}, {30, 32}}},
      {"seven rows between: joined", {{0, 1}, {8, 9}}, {{0, 9}}},
      {"eight rows between: apart", {{0, 1}, {9, 10}}, {{0, 1}, {9, 10}}},
      {"overlapping", {{5, 10}, {8, 20}}, {{5, 20}}},
      {"one inside another", {{5, 20}, {8, 9}}, {{5, 20}}},
      {"a span bridging two", {{0, 2}, {40, 42}, {80, 82}, {20, 45}}, {{0, 2}, {20, 45}, {80, 82}}},
      {"a span swallowing several", {{10, 11}, {30, 31}, {50, 51}, {0, 60}}, {{0, 60}}},
      {"between two, near neither", {{0, 1}, {40, 41}, {20, 21}}, {{0, 1}, {20, 21}, {40, 41}}},
      {"no columns", {{0, 1, 5, 5}}, {}},
      {"columns kept apart", {{0, 1, 5, 9}, {30, 31, 0, 2}}, {{0, 1, 5, 9}, {30, 31, 0, 2}}},
      {"joined rows cover the columns of all", {{0, 1, 5, 9}, {3, 4, 0, 2}, {6, 7, 7, 12}}, {{0, 7, 0, 12}}},
      {"a whole row joined keeps the whole row", {{0, 1, 5, 9}, {2, 3}}, {{0, 3}}},
  };
  for (const Case& c : cases) {
    RowSpans spans;
    // The order of adding matters to the test: a later span may have to go before, between or over
    // those already there.
    for (const RowSpan& span : c.added) spans.Add(span);
    EXPECT_EQ(std::vector<RowSpan>(spans.begin(), spans.end()), c.want) << c.what;
  }
}

// The surface hands over exactly the rows drawn since it last did, once.
TEST(RowSpans, TheSurfaceHandsOverTheRowsWrittenOnce) {
  VirtualLcd lcd(8, 100);
  RowSpans rows;
  lcd.TakeWrittenRows(rows);
  EXPECT_EQ(rows, (RowSpans{{0, 100}})) << "a new surface is new everywhere";

  // Emptied before the next take, so that the comparison sees only what that take brings.
  rows.Clear();
  lcd.WritableRow(3)[0] = 0;
  lcd.WritableRow(4)[0] = 0;
  lcd.WritableRow(60)[7] = 0;
  lcd.TakeWrittenRows(rows);
  // Rows 3 and 4 touch and become one span. Row 60 is reported whole although only its last pixel
  // was set.
  EXPECT_EQ(rows, (RowSpans{{3, 5}, {60, 61}}));

  rows.Clear();
  lcd.TakeWrittenRows(rows);
  EXPECT_TRUE(rows.empty()) << "taken once";

  lcd.WritableRow(99)[0] = 0;
  // Forgetting drops the mark on row 99 without handing it to anyone, so the take after it finds
  // nothing.
  lcd.ForgetWrittenRows();
  lcd.TakeWrittenRows(rows);
  EXPECT_TRUE(rows.empty()) << "forgotten";
}

}  // namespace
