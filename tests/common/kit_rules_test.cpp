/*
 * Checks the rules behind the kit's menus and screens by their results alone, without a display.
 * Most tests walk a table of cases, and the message names the case that failed. The cursor, the
 * last drawn values and the routine cursor carry state from call to call, so the order of calls
 * within those tests is part of what is checked. The language and the screen choice are read from
 * the global DeviceStatus, which must be set before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "devices/common/item_cursor.h"
#include "devices/common/large_menu.h"
#include "devices/common/last_drawn.h"
#include "devices/common/paired_text.h"
#include "devices/common/regulation_indicator.h"
#include "devices/common/screen_then_menu.h"
#include "devices/common/value_steps.h"
#include "runtime/device_status.h"

namespace {

TEST(ItemCursor, ItemKeyTurnsAtTheEndsByEitherRule) {
  struct Case {
    const char* what;
    kit::ItemEnd end;
    kit::ItemCursor from;
    std::vector<int> rows;  // after each press
  };
  // The second value of a cursor is true while it walks up. Staying on the last row costs one
  // press, which only turns the direction: 4, then 3, 2. Bouncing turns and moves in the same
  // press: 9 to 8. At row 0 both rules bounce.
  const Case cases[] = {
      {"stays on the last row, then walks up", kit::ItemEnd::kStayOnLastRow, {4, false}, {4, 3, 2}},
      {"bounces off the last row", kit::ItemEnd::kBounce, {9, false}, {8, 7}},
      {"walks down from the top", kit::ItemEnd::kBounce, {0, false}, {1, 2}},
      {"bounces off row 0 by either rule", kit::ItemEnd::kStayOnLastRow, {1, true}, {0, 1, 2}},
      {"bounces off row 0 too", kit::ItemEnd::kBounce, {0, true}, {1, 2}},
  };
  for (const Case& c : cases) {
    kit::ItemCursor cursor = c.from;
    // The last row has to fit the starting rows in the table: 9 for the bouncing cases, 4 for the
    // others.
    const int last = c.end == kit::ItemEnd::kBounce ? 9 : 4;
    std::vector<int> rows;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      kit::StepItem(cursor, last, c.end);
      rows.push_back(cursor.row);
    }
    EXPECT_EQ(rows, c.rows) << c.what;
  }
}

// The result tells whether the row moved, so a caller can tell a real step from a turn against the
// end.
TEST(ItemCursor, KnobStopsAtTheEnds) {
  kit::ItemCursor cursor{3, false};
  EXPECT_TRUE(kit::CursorDown(cursor, 4));
  EXPECT_FALSE(kit::CursorDown(cursor, 4));
  EXPECT_EQ(cursor.row, 4);
  cursor.row = 0;
  EXPECT_FALSE(kit::CursorUp(cursor));
  EXPECT_EQ(cursor.row, 0);
  EXPECT_TRUE(kit::CursorDown(cursor, 4));
  EXPECT_TRUE(kit::CursorUp(cursor));
  EXPECT_EQ(cursor.row, 0);
}

TEST(MenuValueSteps, ClampedStopsAtTheEndsCyclicGoesRound) {
  struct Case {
    const char* what;
    bool cyclic;
    int value, direction, expected;
  };
  // The range is 0 to 3. Clamping limits only the end being moved towards: -5 stepped up gives -4,
  // not 0. The cyclic step takes anything beyond the top to the bottom, so 7 stepped up gives 0.
  const Case cases[] = {
      // clang-format off
      {"clamped up", false, 2, +1, 3},         {"clamped at the top", false, 3, +1, 3},
      {"clamped down", false, 1, -1, 0},       {"clamped at the bottom", false, 0, -1, 0},
      {"clamped up from below the range", false, -5, +1, -4},
      {"cyclic up", true, 2, +1, 3},           {"cyclic over the top", true, 3, +1, 0},
      {"cyclic from past the top", true, 7, +1, 0}, {"cyclic under the bottom", true, 0, -1, 3},
      // clang-format on
  };
  for (const Case& c : cases) {
    const int next =
        c.cyclic ? kit::StepCyclic(c.value, c.direction, 0, 3) : kit::StepClamped(c.value, c.direction, 0, 3);
    EXPECT_EQ(next, c.expected) << c.what;
  }
}

TEST(Regulation, ConstantVoltageNeedsFiftyMilliampsOfHeadroom) {
  struct Case {
    std::uint32_t milliamps, limit;
    kit::Regulation expected;
  };
  // The edge is inclusive: 3950 of 4000 leaves exactly 50 and is still CV, 3951 leaves 49 and is
  // CC. The values are unsigned, so with 5000 of 4000 a plain limit minus current would wrap to a
  // huge headroom and wrongly give CV.
  const Case cases[] = {
      {3950, 4000, kit::Regulation::kCv}, {3951, 4000, kit::Regulation::kCc}, {4000, 4000, kit::Regulation::kCc},
      {5000, 4000, kit::Regulation::kCc}, {0, 100, kit::Regulation::kCv},     {51, 100, kit::Regulation::kCc},
      {5950, 6000, kit::Regulation::kCv}, {5951, 6000, kit::Regulation::kCc}, {19950, 20000, kit::Regulation::kCv},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kit::RegulationOf(c.milliamps, c.limit), c.expected) << c.milliamps << " mA of " << c.limit;
  }
}

// The table is flat, English then Chinese for each id, so id 1 in language 1 is entry 2 * 1 + 1 =
// 3. Three entries hold only one whole pair, which puts id 1 outside even in English, where its
// text exists.
TEST(PairedText, PicksTheLanguageAndGivesNothingOutsideTheTable) {
  const char* const table[] = {"Quit", "返回", "Item", "选项"};
  DeviceStatus.language = 0;
  EXPECT_STREQ(kit::PairedText(table, 1), "Item");
  DeviceStatus.language = 1;
  EXPECT_STREQ(kit::PairedText(table, 1), "选项");
  EXPECT_STREQ(kit::PairedText(table, 0), "返回");
  for (int id : {-1, 2, 1000}) EXPECT_STREQ(kit::PairedText(table, id), "") << id;
  const char* const odd[] = {"Quit", "返回", "Alone"};
  EXPECT_STREQ(kit::PairedText(odd, 1), "") << "a half pair is outside the table";
}

enum class Reading { kVolts, kAmps, kCount };

// Changed also stores the value it is asked about, so asking twice with the same value gives true
// and then false. Each reading is remembered separately. Set stores a value without any drawing:
// after Set to 0, the 5000 counts as new again.
TEST(LastDrawn, ChangedOnlyWhenTheValueDiffersFromTheOneDrawn) {
  kit::LastDrawn<Reading> drawn;
  drawn.Forget();
  EXPECT_TRUE(drawn.Changed(Reading::kVolts, 0)) << "after Forget even 0 is new";
  EXPECT_FALSE(drawn.Changed(Reading::kVolts, 0));
  EXPECT_TRUE(drawn.Changed(Reading::kAmps, 0));
  EXPECT_TRUE(drawn.Changed(Reading::kVolts, 5000));
  drawn.Set(Reading::kVolts, 0);
  EXPECT_TRUE(drawn.Changed(Reading::kVolts, 5000)) << "Set makes the next refresh draw it again";
  drawn.Forget();
  EXPECT_TRUE(drawn.Changed(Reading::kVolts, 5000));
}

// The routines below log their letter here, so a test can compare the order they ran in as one
// string. It must be cleared before each case.
std::string ran;
int ScreenA() {
  ran += "A";
  return 1;
}
int ScreenB() {
  ran += "B";
  return 2;
}
int Menu() {
  ran += "M";
  return 0;
}

TEST(ScreenThenMenu, ScreenIndexChoosesAndAnUnknownOneRunsNoScreen) {
  static constexpr kit::ScreenRoutine kTwo[] = {ScreenA, ScreenB};
  static constexpr kit::ScreenRoutine kOne[] = {ScreenB};
  struct Case {
    std::span<const kit::ScreenRoutine> screens;
    std::uint16_t screen_index;
    const char* expected;
  };
  // Four calls give two rounds of screen and menu. With two screens, index 2 matches none and the
  // menu runs on all four calls. A single screen runs whatever the index says, even 7.
  const Case cases[] = {{kTwo, 0, "AMAM"}, {kTwo, 1, "BMBM"}, {kTwo, 2, "MM"}, {kOne, 7, "BMBM"}};
  for (const Case& c : cases) {
    ran.clear();
    DeviceStatus.screen_index = c.screen_index;
    // A new cursor for each case, so that the first call begins with the screen and not where the
    // last case stopped.
    RoutineCursor cursor;
    for (int i = 0; i < 4; ++i) kit::RunScreenThenMenu(cursor, {c.screens, Menu});
    EXPECT_EQ(ran, c.expected) << "screen_index " << c.screen_index;
  }
}

int Other() {
  ran += "O";
  return 0;
}

// A screen that leaves with 2 asks for another routine instead of the menu.
TEST(ScreenThenMenu, WhatFollowsAScreenMayDependOnItsResult) {
  static constexpr kit::ScreenRoutine kTwo[] = {ScreenA, ScreenB};
  // ScreenA returns 1 and is followed by the menu; ScreenB returns 2 and is followed by Other.
  // After either one the next call runs the screen again, hence "AMAM" and "BOBO".
  const auto after = [](int result) -> kit::ScreenRoutine { return result == 2 ? Other : Menu; };
  for (const auto& [screen_index, expected] : {std::pair<std::uint16_t, const char*>{0, "AMAM"}, {1, "BOBO"}}) {
    ran.clear();
    DeviceStatus.screen_index = screen_index;
    RoutineCursor cursor;
    for (int i = 0; i < 4; ++i) {
      kit::RunScreenThenMenu(cursor, {.screens = kTwo, .menu = Menu, .after_screen = after});
    }
    EXPECT_EQ(ran, expected) << "screen_index " << screen_index;
  }
}

}  // namespace
