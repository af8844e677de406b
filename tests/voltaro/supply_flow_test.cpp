/*
 * Follows the supply task from screen to screen by key presses and recognises where it is by a few
 * pixels. The predicates read the painted surface, not the task's own state, so a screen counts as
 * shown only once it has been drawn. Most cases start on a given screen, press the keys that leave
 * it and name the screen that must follow.
 */
#include <filesystem>
#include <string>

#include "devices/voltaro/menu_model.h"
#include "devices/voltaro/presets_model.h"
#include "runtime/key_codes.h"
#include "supply_task_fixture.h"

using namespace voltaro;

namespace {

// What identifies each screen at a glance.
bool ShowsDigital(const SupplyTask& t) { return t.Is(0, 0, 0x4268) && t.Is(370, 300, 0x4268); }
bool ShowsStandard(const SupplyTask& t) { return t.Is(240, 250, 0xC618) && t.Is(105, 260, 0x0000); }
bool ShowsMenu(const SupplyTask& t) { return t.Is(0, 0, 0xFFFF) && t.Is(200, 29, 0x0000); }
bool ShowsEnergy(const SupplyTask& t) { return t.Is(0, 310, 0x4A49) && t.Is(0, 0, 0x73AE); }
// One pixel in either of two colours is enough here, while the predicates above need both of their
// pixels to match.
bool ShowsPresets(const SupplyTask& t) { return t.Is(470, 20, 0x0418) || t.Is(470, 20, 0xC400); }

using SupplyFlow = SupplyTask;

TEST_F(SupplyFlow, StartsOnTheLargeDigitsWithItsKeysShown) {
  Start();
  EXPECT_TRUE(ShowsDigital(*this));
  EXPECT_EQ(DeviceStatus.screen_index, 5);
  EXPECT_EQ(DeviceStatus.voltaro.supply_variant, 2);
  EXPECT_EQ(host_.progress_log(),
            (std::vector<std::string>{"show 1060 1061 1065 1064 1066", "hide 1070 1071 1072 1073 1054 1074"}));
}

TEST_F(SupplyFlow, MenuThenStandardScreenWithABeepBetween) {
  Start();
  Press(KEY_FUN4);
  EXPECT_TRUE(ShowsMenu(*this));
  EXPECT_EQ(DeviceStatus.screen_index, 0) << "the start screen shows as Standart and is stored so";
  EXPECT_TRUE(TakeBeeps().empty());
  Press(KEY_FUN1);
  EXPECT_TRUE(ShowsStandard(*this));
  EXPECT_EQ(TakeBeeps(), std::vector<Beep>{kShortBeep});
  // The path is relative, so this looks in the directory the test is running in.
  EXPECT_TRUE(std::filesystem::exists("Angle.txt")) << "the dial tables are written as the dial is drawn";
}

TEST_F(SupplyFlow, MenuChoosesTheNextScreen) {
  struct Case {
    int presses;  // of ADD+ on the "User UI" row
    bool (*shows)(const SupplyTask&);
  };
  // The menu turns the start screen's index into 0. Three presses count 1, 2, 3 and reach the
  // energy screen; the fourth goes past it, and the standard screen opens as it does for 0.
  const Case cases[] = {{0, ShowsStandard}, {3, ShowsEnergy}, {4, ShowsStandard}};
  for (const Case& c : cases) {
    Stop();
    MenuState = kit::ItemCursor{};  // the menu would open where the last case left it
    Start();
    Press(KEY_FUN4);
    Press(KEY_KNOB1_RIGHT);  // cursor to "User UI"
    for (int i = 0; i < c.presses; ++i) Press(KEY_FUN3);
    Press(KEY_FUN1);
    EXPECT_TRUE(c.shows(*this)) << c.presses;
  }
}

TEST_F(SupplyFlow, EnergyScreenOpensThePresetsAndComesBack) {
  Start(3);
  EXPECT_TRUE(ShowsEnergy(*this));
  Press(KEY_FUN2);
  EXPECT_TRUE(ShowsPresets(*this));
  Press(KEY_KNOB1_PRESS);  // row 0: leaves without loading
  EXPECT_TRUE(ShowsEnergy(*this)) << "the presets return to the chosen screen, not the menu";
  EXPECT_TRUE(TakeBeeps().empty());
  Press(KEY_FUN1);
  EXPECT_TRUE(ShowsMenu(*this));
}

// Started directly as screen 4, the presets leave to the menu on function key 1; opened from the
// energy screen, they went back there on the knob press.
TEST_F(SupplyFlow, PresetsScreenReturnsThroughTheMenu) {
  Start(4);
  EXPECT_TRUE(ShowsPresets(*this));
  Press(KEY_FUN1);
  EXPECT_TRUE(ShowsMenu(*this));
}

}  // namespace
