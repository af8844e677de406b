#include "devices/voltaro/menu_model.h"
#include "runtime/key_codes.h"
#include "supply_task_fixture.h"

using namespace voltaro;

namespace {

using SupplyMenuKeys = SupplyTask;

constexpr std::uint16_t kCursorPaper = 0x07FF;
bool CursorOn(const SupplyTask& t, int row) { return t.AreaHas(40, 48 + 32 * row, 60, 16, kCursorPaper); }

TEST_F(SupplyMenuKeys, CursorMovesAndShows) {
  Start();
  Press(KEY_FUN4);
  EXPECT_TRUE(CursorOn(*this, 0));
  PressAll({KEY_KNOB1_RIGHT, KEY_KNOB1_RIGHT});
  EXPECT_TRUE(CursorOn(*this, 2));
  EXPECT_FALSE(CursorOn(*this, 0));
  EXPECT_FALSE(CursorOn(*this, 1));
  PressAll({KEY_KNOB1_RIGHT, KEY_KNOB1_RIGHT, KEY_KNOB1_RIGHT});
  EXPECT_EQ(MenuState.row, 4);
  EXPECT_EQ(TakeBeeps(), std::vector<Beep>{kShortBeep}) << "row 4 is the last";
  PressAll({KEY_FUN2, KEY_FUN2, KEY_FUN2});
  EXPECT_TRUE(CursorOn(*this, 2));
  EXPECT_FALSE(CursorOn(*this, 4));
}

TEST_F(SupplyMenuKeys, LanguageRedrawsTheWholeMenu) {
  Start();
  Press(KEY_FUN4);
  const auto title = Area(50, 6, 100, 16);
  Press(KEY_KNOB2_RIGHT);
  EXPECT_EQ(DeviceStatus.language, 0);
  EXPECT_NE(Area(50, 6, 100, 16), title);
  Press(KEY_FUN4);
  EXPECT_EQ(DeviceStatus.language, 1);
  EXPECT_EQ(Area(50, 6, 100, 16), title);
}

TEST_F(SupplyMenuKeys, ShorterValueLeavesNothingOfTheLongerOne) {
  Start();
  Press(KEY_FUN4);
  Press(KEY_KNOB2_RIGHT);  // English, where the screen names differ in length
  Press(KEY_KNOB1_RIGHT);
  PressAll({KEY_FUN3, KEY_FUN3});
  ASSERT_TRUE(AreaHas(352, 80, 24, 16, 0xF800)) << "\"Power Curve\" starts at x = 352";
  Press(KEY_FUN3);
  EXPECT_EQ(DeviceStatus.screen_index, 3);
  EXPECT_FALSE(AreaHas(352, 80, 24, 16, 0xF800)) << "\" Digital\" starts at 376 and nothing is left before it";
}

TEST_F(SupplyMenuKeys, MutedBuzzerShowsCrossedOut) {
  Start();
  Press(KEY_FUN4);
  PressAll({KEY_KNOB1_RIGHT, KEY_KNOB1_RIGHT, KEY_KNOB1_RIGHT, KEY_KNOB1_RIGHT});
  TakeBeeps();
  Press(KEY_FUN3);
  EXPECT_EQ(DeviceStatus.beep_on, 0);
  EXPECT_TRUE(TakeBeeps().empty());
  Press(KEY_FUN1);
  EXPECT_TRUE(Is(434, 41, 0xC600)) << "the cross over the speaker";
  EXPECT_TRUE(Is(449, 41, 0xC600));
}

}  // namespace
