/*
 * Drives the settings menu with key codes and checks that the cursor, the stored settings, the
 * drawn pixels and the beeps agree. OpenMenu starts the task on screen 0 and enters the menu with
 * KEY_FUN4; the tests then press keys and look at MenuCursor, DeviceStatus and the surface. Both
 * records are shared state that the menu and the tests write directly. The cursor row survives a
 * visit to another screen, so a test that needs a certain row after reopening sets it first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calidor_task_fixture.h"
#include "devices/calidor/screen_state.h"
#include "runtime/key_codes.h"
#include "support/contrast.h"

namespace {

using calidor::MenuCursor;

class SettingsMenu : public CalidorTask {
 protected:
  void OpenMenu() {
    Start(0);
    Press(KEY_FUN4);
  }
  // Rows are 32 pixels apart from y 48, so row 3 is searched from y 144. The highlight colour is
  // looked for in the label at the left, clear of the value on the right.
  bool Selected(int row) const { return AreaHas(40, 48 + 32 * row, 60, 16, 0x07FF); }
};

// Covers both languages, each with the language row selected and not selected, since the paper
// behind the two names changes with the selection.
TEST_F(SettingsMenu, BothLanguageNamesAreReadableOnTheSelectedRowAndOffIt) {
  for (bool toggled : {false, true}) {
    Stop();
    MenuCursor.row = 0;
    OpenMenu();
    ASSERT_TRUE(Selected(0)) << "the language row";
    const std::uint16_t language = DeviceStatus.language;
    if (toggled) Press(KEY_KNOB2_RIGHT);  // the other language, the whole menu drawn again
    ASSERT_EQ(DeviceStatus.language != language, toggled);
    for (int row : {0, 1}) {
      if (row == 1) {
        Press(KEY_FUN2);  // the language row now stands on white
        ASSERT_TRUE(Selected(1));
      }
      // Sampled just left of the names and again for each row state. Any pixel that differs from
      // it counts as ink and must reach the contrast by itself, which includes the name of the
      // language not in use.
      const SurfacePixel paper = At(296, 48);
      for (int y = 48; y < 64; ++y) {
        for (int x = 300; x < 440; ++x) {
          if (At(x, y) == paper) continue;
          ASSERT_GE(ContrastRatio(At(x, y), paper), 4.5)
              << "language " << DeviceStatus.language << " row " << row << " at " << x << "," << y;
        }
      }
    }
  }
}

// The walk turns round at row 5 instead of wrapping: five presses go down to it and the next two
// come back to 4 and 3.
TEST_F(SettingsMenu, ItemBouncesBetweenTheFirstAndTheGuiRowSilently) {
  OpenMenu();
  std::vector<int> rows;
  for (int i = 0; i < 7; ++i) {
    Press(KEY_FUN2);
    rows.push_back(MenuCursor.row);
  }
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 5, 4, 3}));
  EXPECT_TRUE(Selected(3));
  EXPECT_FALSE(Selected(4));
  EXPECT_TRUE(TakeBeeps().empty());
}

// Unlike the KEY_FUN2 walk, the knob neither turns round nor wraps. A step against either end
// leaves the row alone and sounds one beep.
TEST_F(SettingsMenu, KnobStopsAtTheSelectableEndsWithABeep) {
  OpenMenu();
  Press(KEY_KNOB1_LEFT);
  EXPECT_EQ(MenuCursor.row, 0);
  EXPECT_EQ(TakeBeeps(), Beeps(1));
  for (int i = 0; i < 5; ++i) Press(KEY_KNOB1_RIGHT);
  EXPECT_EQ(MenuCursor.row, 5);
  EXPECT_TRUE(TakeBeeps().empty());
  Press(KEY_KNOB1_RIGHT);
  EXPECT_EQ(MenuCursor.row, 5) << "the version row is never selected";
  EXPECT_EQ(TakeBeeps(), Beeps(1));
  EXPECT_TRUE(Selected(5));
}

TEST_F(SettingsMenu, RowValuesChangeWithinTheirRanges) {
  struct Case {
    const char* what;
    int row;
    std::uint8_t key;
    int start;
    int expected;
  };
  // Each case sets a start value, presses one key and compares. Pairs such as 99 to 100 and 100 to
  // 100 show that numbers stop at their limits, while the beep and hose rows flip between 0 and 1
  // whichever way the key points.
  const Case cases[] = {
      {"brightness down", 1, KEY_FUN3, 21, 20},  {"brightness at 20", 1, KEY_KNOB2_LEFT, 20, 20},
      {"brightness up", 1, KEY_FUN4, 99, 100},   {"brightness at 100", 1, KEY_KNOB2_RIGHT, 100, 100},
      {"sleep up", 2, KEY_FUN4_LONG, 2, 3},      {"sleep at 3", 2, KEY_FUN4, 3, 3},
      {"sleep at 0", 2, KEY_FUN3_LONG, 0, 0},    {"beep off", 3, KEY_FUN3, 1, 0},
      {"beep on either way", 3, KEY_FUN3, 0, 1}, {"hose", 4, KEY_FUN4, 0, 1},
      {"hose back", 4, KEY_KNOB2_LEFT, 1, 0},    {"screen up", 5, KEY_FUN4, 1, 2},
      {"screen at 2", 5, KEY_FUN4, 2, 2},        {"screen at 0", 5, KEY_FUN3, 0, 0},
  };
  OpenMenu();
  for (const Case& c : cases) {
    while (MenuCursor.row < c.row) Press(KEY_KNOB1_RIGHT);
    while (MenuCursor.row > c.row) Press(KEY_KNOB1_LEFT);
    DeviceStatusRecord& s = DeviceStatus;
    // Writes the record behind the menu's back, so the row on the screen may still show the
    // previous case's value until the key is handled.
    const auto set = [&](int v) {
      switch (c.row) {
        case 1: s.lcd_brightness = static_cast<std::uint16_t>(v); break;
        case 2: s.lcd_sleep = static_cast<std::uint16_t>(v); break;
        case 3: s.beep_on = static_cast<std::uint8_t>(v); break;
        case 4: s.calidor.hose_mode = v; break;
        default: s.screen_index = static_cast<std::uint16_t>(v); break;
      }
    };
    const auto get = [&]() -> int {
      switch (c.row) {
        case 1: return s.lcd_brightness;
        case 2: return s.lcd_sleep;
        case 3: return s.beep_on;
        case 4: return s.calidor.hose_mode;
        default: return s.screen_index;
      }
    };
    set(c.start);
    // Spoils one pixel at the right of the row, for row 5 at y 48 + 160 + 8 = 216. It can vanish
    // only if the key repaints the row, which makes a redraw visible even when the value stays the
    // same.
    Mark(438, 48 + 32 * c.row + 8);
    TakeBeeps();
    Press(c.key);
    EXPECT_EQ(get(), c.expected) << c.what;
    EXPECT_FALSE(Marked(438, 48 + 32 * c.row + 8)) << c.what << ": the row is redrawn, refused or not";
    EXPECT_TRUE(TakeBeeps().empty()) << c.what << ": no beep at the ends";
  }
}

// With two languages either direction is a toggle, so a second key brings back the first title
// pixel for pixel.
TEST_F(SettingsMenu, LanguageTogglesAndRedrawsTheWholeMenu) {
  OpenMenu();
  const auto title = Area(50, 6, 100, 16);
  Press(KEY_FUN3);
  EXPECT_EQ(DeviceStatus.language, 0);
  EXPECT_NE(Area(50, 6, 100, 16), title);
  EXPECT_TRUE(AreaHas(300, 48, 56, 16, 0x001F)) << "English in use, in blue, on the left";
  EXPECT_TRUE(AreaHas(376, 48, 64, 16, 0x528A)) << "Chinese not in use, in dark grey";
  Press(KEY_KNOB2_RIGHT);
  EXPECT_EQ(DeviceStatus.language, 1);
  EXPECT_EQ(Area(50, 6, 100, 16), title);
  EXPECT_TRUE(AreaHas(376, 48, 64, 16, 0x001F));
}

// Values are aligned to the right edge at x 440 with glyphs 8 wide: ten characters start at 360,
// six at 392. Going from the long text to the short one must therefore clear the 32 pixels
// between.
TEST_F(SettingsMenu, AShorterValueLeavesNothingOfTheLongerOne) {
  OpenMenu();
  Press(KEY_FUN3);  // English
  for (int i = 0; i < 5; ++i) Press(KEY_KNOB1_RIGHT);
  PressAll({KEY_FUN4, KEY_FUN4});
  ASSERT_EQ(DeviceStatus.screen_index, 2);
  ASSERT_TRUE(AreaHas(360, 208, 8, 16, 0xF800)) << "\"Temp curve\" starts at x 360";
  Press(KEY_FUN3);
  EXPECT_FALSE(AreaHas(360, 208, 32, 16, 0xF800)) << "\"Simple\" starts at 392 with nothing before it";
}

TEST_F(SettingsMenu, ChoicesOutOfRangeShowAsTheFirst) {
  Start(0);
  // Changed before the menu opens, because opening it is what replaces the bad choice with 0 in
  // the record itself, not just on the screen.
  DeviceStatus.lcd_sleep = 7;
  Press(KEY_FUN4);
  EXPECT_EQ(DeviceStatus.lcd_sleep, 0);
  EXPECT_EQ(DeviceStatus.screen_index, 0);
}

// Leaves the menu once with KEY_FUN1 and once with kToScreen. The second round relies on the
// cursor still being on row 5: KEY_FUN3 then steps the screen choice from 2 to 1, the simple
// screen.
TEST_F(SettingsMenu, QuitOrCodeThirtyTwoRunTheChosenScreenAndTheCursorStays) {
  OpenMenu();
  PressAll({KEY_FUN2, KEY_FUN2, KEY_FUN2, KEY_FUN2, KEY_FUN2});
  PressAll({KEY_FUN4, KEY_FUN4});
  Press(KEY_FUN1);
  EXPECT_TRUE(Is(10, 40, 0x2104)) << "the curve screen's plot";
  Press(KEY_FUN4);
  EXPECT_EQ(MenuCursor.row, 5);
  EXPECT_TRUE(Selected(5));
  Press(KEY_FUN3);
  Press(kToScreen);
  EXPECT_TRUE(Is(0, 0, 0x0270)) << "the simple screen's band";
}

TEST_F(SettingsMenu, AServiceScreenTheStationAsksForFollowsTheMenu) {
  OpenMenu();
  Station().service_screen = 4;
  Press(kToScreen);
  EXPECT_EQ(DeviceStatus.screen_index, 4);
  // The request is cleared as it is run; otherwise the next exit from the menu would open the
  // factory screen again.
  EXPECT_EQ(Station().service_screen, 0) << "taken once";
  EXPECT_TRUE(AreaHas(100, 20, 280, 24, 0xF800)) << "the factory screen's red title";
}

}  // namespace
