// The small settings menu's cursor, pages and redraws, on a menu of eight
// rows shown three at a time.
#include "devices/common/small_menu.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"
#include "support/task_fixture.h"

namespace {

// Row numbers run from 0 to 7, so negative marks and values from 100 up cannot be mistaken for a
// row in `drawn`. A clear from row 8, for example, is recorded as 108.
constexpr int kFrame = -1;
constexpr int kNote = -2;
constexpr int kClearedFrom = 100;  // + the row the short page is cleared from
constexpr int kLeftWithKey = 7;
constexpr int kLeftWithRow = 9;

// What the task drew, in order. Touched by the task thread only while the
// test waits for its next turn.
std::vector<int> drawn;
std::vector<int> changes;  // the directions the change was asked for
int sounds = 0;
int left_with = 0;  // the menu's last result
kit::ItemCursor cursor;

enum Row { kLanguageRow, kValueRow, kReturnRow };

kit::SmallMenuRedraw Change(int row, int direction) {
  changes.push_back(direction);
  switch (row) {
    case kLanguageRow: return kit::SmallMenuRedraw::kWholeMenu;
    case kValueRow: return kit::SmallMenuRedraw::kRow;
    case kReturnRow: return kit::SmallMenuRedraw::kLeave;
    default: return kit::SmallMenuRedraw::kNothing;
  }
}

// Clearing `drawn` here tests the order: if the change drew its row before the sound, the clear
// would wipe it and the comparison in AChangeRedrawsWhatItSays would fail.
void Sound() {
  drawn.clear();  // what the key draws comes after its sound
  ++sounds;
}

constexpr kit::SmallMenuKey kKeys[] = {
    {KEY_FUN1, kit::SmallMenuAction::kLeave, kLeftWithKey},
    {KEY_FUN2, kit::SmallMenuAction::kItem},
    {KEY_FUN3, kit::SmallMenuAction::kNext},
    {KEY_FUN4, kit::SmallMenuAction::kPrevious},
    {KEY_FUN5, kit::SmallMenuAction::kIncrease, 0, Sound},
    {KEY_FUN6, kit::SmallMenuAction::kDecrease},
};

// `left_with` is written once RunSmallMenu returns, so it keeps the 0 set by OpenOn for as long as
// the menu is running.
void RunMenu(RoutineCursor& routine) {
  routine.last_result = kit::RunSmallMenu({
      .row_count = 8,
      .rows_per_page = 3,
      .item_end = kit::ItemEnd::kBounce,
      .keys = kKeys,
      .draw_frame = [] { drawn.push_back(kFrame); },
      .draw_row = [](int row) { drawn.push_back(row); },
      .change = Change,
      .leave_result = kLeftWithRow,
      .clear_from = [](int row) { drawn.push_back(kClearedFrom + row); },
      .draw_selection_note = [] { drawn.push_back(kNote); },
      .cursor = &cursor,
  });
  left_with = routine.last_result;
}

// The profile is a function-local static, so the returned reference stays valid and each call
// gives the same object.
const DeviceProfile& MenuProfile() {
  static const DeviceProfile profile{.name = "menu", .lcd_width = 320, .lcd_height = 240, .run_next_routine = RunMenu};
  return profile;
}

class SmallMenu : public DeviceTaskFixture {
 protected:
  SmallMenu() : DeviceTaskFixture(MenuProfile) {}
  // The menu opened on `row`, with what its opening drew forgotten.
  void OpenOn(int row, bool upward = false) {
    // The menu works on this same object through its `cursor` pointer. It must be set before
    // Start, because the opening page is chosen from it, and the tests read the new row back from
    // it.
    cursor = kit::ItemCursor{.row = row, .upward = upward};
    Start();
    // The recorders are reset after Start, so what they hold later comes from the key under test.
    drawn.clear();
    changes.clear();
    sounds = 0;
    left_with = 0;
  }
};

TEST_F(SmallMenu, OpensWithTheFrameAndTheCursorsPage) {
  // With three rows a page, row 7 lies on page 7 / 3 = 2, which begins at row 6. Rows 6 and 7
  // exist, and the place of row 8 has to be cleared.
  cursor = kit::ItemCursor{.row = 7};
  drawn.clear();
  Start();
  EXPECT_EQ(drawn, (std::vector<int>{kFrame, 6, 7, kClearedFrom + 8, kNote})) << "the last page holds two rows";
}

TEST_F(SmallMenu, MovesRedrawTheTwoRowsOrTheNewPage) {
  struct Case {
    const char* what;
    int row;
    bool upward;
    std::uint8_t key;
    int row_after;
    std::vector<int> drawn;
  };
  // A move inside a page draws the row that was left, then the new one; a move to another page
  // draws that page's rows without the frame. From row 2 to 3 the page changes from 0 to 1, hence
  // 3, 4, 5. kNext and kPrevious stop at the ends, while kItem turns round there.
  const Case cases[] = {
      {"next within a page", 0, false, KEY_FUN3, 1, {0, 1, kNote}},
      {"next onto the next page", 2, false, KEY_FUN3, 3, {3, 4, 5, kNote}},
      {"next at the last row", 7, false, KEY_FUN3, 7, {}},
      {"previous onto the page before", 3, false, KEY_FUN4, 2, {0, 1, 2, kNote}},
      {"previous at the first row", 0, false, KEY_FUN4, 0, {}},
      {"item down", 4, false, KEY_FUN2, 5, {4, 5, kNote}},
      {"item bouncing at the last row", 7, false, KEY_FUN2, 6, {7, 6, kNote}},
      {"item turning at the first row", 0, true, KEY_FUN2, 1, {0, 1, kNote}},
      {"item up onto the page before", 6, true, KEY_FUN2, 5, {3, 4, 5, kNote}},
  };
  for (const Case& c : cases) {
    OpenOn(c.row, c.upward);
    Press(c.key);
    EXPECT_EQ(cursor.row, c.row_after) << c.what;
    EXPECT_EQ(drawn, c.drawn) << c.what;
    Stop();
  }
}

TEST_F(SmallMenu, AChangeRedrawsWhatItSays) {
  struct Case {
    int row;
    std::uint8_t key;
    std::vector<int> drawn;
  };
  // The expected drawing follows from what Change answers: row 1 asks for itself, row 0 for the
  // whole menu with its frame and note, and row 5 takes the default and asks for nothing.
  const Case cases[] = {
      {kValueRow, KEY_FUN5, {kValueRow}},
      {kValueRow, KEY_FUN6, {kValueRow}},
      {kLanguageRow, KEY_FUN5, {kFrame, 0, 1, 2, kNote}},
      {5, KEY_FUN5, {}},
  };
  for (const Case& c : cases) {
    OpenOn(c.row);
    Press(c.key);
    EXPECT_EQ(drawn, c.drawn) << "row " << c.row;
    EXPECT_EQ(changes, (std::vector<int>{c.key == KEY_FUN5 ? +1 : -1})) << "row " << c.row;
    EXPECT_EQ(sounds, c.key == KEY_FUN5 ? 1 : 0) << "the key's sound comes first";
    Stop();
  }
}

TEST_F(SmallMenu, LeavesWithTheKeysOrTheRowsResult) {
  // KEY_FUN1 carries its own result, 7. On the return row, KEY_FUN5 calls Change, which answers
  // kLeave, and the menu then ends with `leave_result`, 9.
  for (const auto& [row, key, result] : {std::tuple{4, KEY_FUN1, kLeftWithKey}, {kReturnRow, KEY_FUN5, kLeftWithRow}}) {
    OpenOn(row);
    Press(key);
    EXPECT_EQ(left_with, result) << "row " << row;
    Stop();
  }
}

}  // namespace
