/*
 * Operates the settings menu through the running task and looks at what is painted: the cursor,
 * the language, the values and the muted speaker. Each case starts the task and opens the menu
 * with function key 4, which inside the menu takes on another role and lowers the selected value.
 */
#include "devices/voltaro/menu_model.h"
#include "runtime/key_codes.h"
#include "supply_task_fixture.h"

using namespace voltaro;

namespace {

using SupplyMenuKeys = SupplyTask;

constexpr std::uint16_t kCursorPaper = 0x07FF;
// Rows are 32 pixels apart from y = 48, so row 2 is searched at y = 112. A single pixel in the
// cursor's colour is enough.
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
  // From row 4 the first press only turns the direction and the next two move to 3 and 2.
  PressAll({KEY_FUN2, KEY_FUN2, KEY_FUN2});
  EXPECT_TRUE(CursorOn(*this, 2));
  EXPECT_FALSE(CursorOn(*this, 4));
}

TEST_F(SupplyMenuKeys, LanguageRedrawsTheWholeMenu) {
  Start();
  Press(KEY_FUN4);
  const auto title = Area(50, 6, 100, 16);
  // The cursor opens on the language row, which has two values, so raising and then lowering it
  // ends where it began.
  Press(KEY_KNOB2_RIGHT);
  EXPECT_EQ(DeviceStatus.language, 0);
  EXPECT_NE(Area(50, 6, 100, 16), title);
  Press(KEY_FUN4);
  EXPECT_EQ(DeviceStatus.language, 1);
  EXPECT_EQ(Area(50, 6, 100, 16), title);
}

// Fun3 (and its hold, and knob 2 right) raise the selected value; Fun4 (its
// hold, knob 2 left) lower it.
TEST_F(SupplyMenuKeys, FunThreeRaisesAndFunFourLowersTheSelectedValue) {
  // Far enough from the ends at 20 and 100 that none of the six steps is refused.
  DeviceStatus.lcd_brightness = 50;
  Start();
  Press(KEY_FUN4);  // the menu
  for (int row = 0; row < kMenuBrightness; ++row) Press(KEY_KNOB1_RIGHT);
  const int first = DeviceStatus.lcd_brightness;
  struct Case {
    std::uint8_t key;
    int change;
  };
  int want = first;
  for (const Case& c : {Case{KEY_FUN3, +1}, Case{KEY_FUN3_LONG, +1}, Case{KEY_KNOB2_RIGHT, +1}, Case{KEY_FUN4, -1},
                        Case{KEY_FUN4_LONG, -1}, Case{KEY_KNOB2_LEFT, -1}}) {
    Press(c.key);
    want += c.change;
    EXPECT_EQ(DeviceStatus.lcd_brightness, want) << "key " << int{c.key};
  }
  EXPECT_EQ(want, first);
}

TEST_F(SupplyMenuKeys, ShorterValueLeavesNothingOfTheLongerOne) {
  Start();
  Press(KEY_FUN4);
  Press(KEY_KNOB2_RIGHT);  // English, where the screen names differ in length
  Press(KEY_KNOB1_RIGHT);
  PressAll({KEY_FUN3, KEY_FUN3});
  // Asserted because the check after the next press would prove nothing if this area had never
  // held any red text.
  ASSERT_TRUE(AreaHas(352, 80, 24, 16, 0xF800)) << "\"Power Curve\" starts at x = 352";
  Press(KEY_FUN3);
  EXPECT_EQ(DeviceStatus.screen_index, 3);
  EXPECT_FALSE(AreaHas(352, 80, 24, 16, 0xF800)) << "\" Digital\" starts at 376 and nothing is left before it";
}

TEST_F(SupplyMenuKeys, MutedBuzzerShowsCrossedOut) {
  Start();
  Press(KEY_FUN4);
  PressAll({KEY_KNOB1_RIGHT, KEY_KNOB1_RIGHT, KEY_KNOB1_RIGHT, KEY_KNOB1_RIGHT});
  // Drops whatever the way here sounded, so the silence checked below is that of switching off.
  TakeBeeps();
  Press(KEY_FUN3);
  EXPECT_EQ(DeviceStatus.beep_on, 0);
  EXPECT_TRUE(TakeBeeps().empty());
  // Leaves the menu, as the crossed-out speaker is looked for on the screen it opens.
  Press(KEY_FUN1);
  EXPECT_TRUE(Is(434, 41, 0xC600)) << "the cross over the speaker";
  EXPECT_TRUE(Is(449, 41, 0xC600));
}

}  // namespace
