/*
 * Tests the settings menu through its keys: keys 3 and 4 move the cursor, keys 5 and 6 change the
 * value of the selected row, and key 1 goes in and out. The cursor lives in menu_cursor and
 * outlasts a visit. The values live in the shared records, so a test can plant one directly and
 * see what drawing or changing the row makes of it. Pixel checks probe the selected row's colour
 * or compare areas taken before and after a key.
 */
#include <gtest/gtest.h>

#include <functional>

#include "devices/solvane/menu_model.h"
#include "runtime/key_codes.h"
#include "station_fixture.h"

using namespace solvane;

namespace {

constexpr std::uint16_t kSelected = 0x0400;

class SettingsMenu : public StationTask {
 protected:
  bool Selected(int row) const { return Is(200, 30 + 26 * (row % 6) + 2, kSelected); }
  // Walks with real keys, so the rows on the way are drawn. The row must be 0 to 14: the cursor
  // stops at both ends, and a loop towards a row beyond them would not finish.
  void GoToRow(int row) {
    while (menu_cursor.row < row) Press(KEY_FUN4);
    while (menu_cursor.row > row) Press(KEY_FUN3);
  }
};

TEST_F(SettingsMenu, PagesTurnAtTheirLastAndFirstRows) {
  OpenMenu();
  EXPECT_TRUE(Selected(0));
  PressAll({KEY_FUN4, KEY_FUN4_LONG, KEY_FUN4, KEY_FUN4, KEY_FUN4});
  ASSERT_EQ(menu_cursor.row, 5);
  EXPECT_TRUE(Selected(5));
  EXPECT_FALSE(Selected(4));
  // The top line of page one with row 5 selected; coming back to row 5 has to give the same
  // pixels.
  const auto page_one = Area(20, 30, 200, 16);
  Press(KEY_FUN4);
  EXPECT_EQ(menu_cursor.row, 6);
  EXPECT_TRUE(Selected(6)) << "rows 6 to 11 with row 6 selected";
  EXPECT_FALSE(Selected(7));
  EXPECT_NE(Area(20, 30, 200, 16), page_one);
  Press(KEY_FUN3);
  EXPECT_EQ(menu_cursor.row, 5);
  EXPECT_TRUE(Selected(5)) << "rows 0 to 5 with row 5 selected";
  EXPECT_EQ(Area(20, 30, 200, 16), page_one);
  GoToRow(14);
  EXPECT_TRUE(Selected(14));
  EXPECT_TRUE(Is(160, 120, 0x0000)) << "the third page is cleared below row 14";
  Press(KEY_FUN4);
  EXPECT_EQ(menu_cursor.row, 14) << "row 14 is the last";
  while (menu_cursor.row > 0) Press(KEY_FUN3_LONG);
  Press(KEY_FUN3);
  EXPECT_EQ(menu_cursor.row, 0);
  // Neither moving the cursor nor a key at the first or last row sounds.
  EXPECT_EQ(ShortBeeps(), 0);
}

TEST_F(SettingsMenu, RowKeepsItsPlaceBetweenVisits) {
  OpenMenu();
  PressAll({KEY_FUN4, KEY_FUN4});
  Press(KEY_FUN1);
  Press(KEY_FUN1);
  EXPECT_EQ(menu_cursor.row, 2);
  EXPECT_TRUE(Selected(2));
}

// A setting, reached through the records.
using Field = std::function<Relaxed<std::uint16_t>&()>;

TEST_F(SettingsMenu, EveryRowKeepsItsRange) {
  struct Case {
    int row;
    Field field;
    int from;
    int direction;
    int to;
  };
  // The return type is spelled out because a lambda would otherwise return by value, and the test
  // has to write into the record itself.
  const Field temp_step = []() -> Relaxed<std::uint16_t>& { return DeviceStatus.solvane.temp_step; };
  const Field max_temp = []() -> Relaxed<std::uint16_t>& { return DeviceStatus.solvane.max_temp; };
  const Field min_temp = []() -> Relaxed<std::uint16_t>& { return DeviceStatus.solvane.min_temp; };
  const Field sleep_delay = []() -> Relaxed<std::uint16_t>& { return DeviceStatus.solvane.sleep_delay; };
  const Field sleep_temp = []() -> Relaxed<std::uint16_t>& { return DeviceStatus.solvane.sleep_temp; };
  const Field hibernate = []() -> Relaxed<std::uint16_t>& { return DeviceStatus.solvane.hibernate_delay; };
  const Field heat_speed = []() -> Relaxed<std::uint16_t>& { return DeviceStatus.solvane.heat_speed; };
  const Field temp_save = []() -> Relaxed<std::uint16_t>& { return DeviceStatus.solvane.temp_save; };
  const Field secure = []() -> Relaxed<std::uint16_t>& { return DeviceStatus.solvane.secure_mode; };
  const Field brightness = []() -> Relaxed<std::uint16_t>& { return DeviceStatus.lcd_brightness; };
  const Field screen = []() -> Relaxed<std::uint16_t>& { return DeviceStatus.screen_index; };
  const Field box = []() -> Relaxed<std::uint16_t>& { return DeviceStatus.box_number; };
  // In the rows that move by tens, a value in between is cut to a ten before the move: a step of
  // 49 goes to 40 and down to 30, 45 goes up to 50. The result is then held to the row's range, so
  // a sleep temperature of 400 ends at 300 on the way down. The screen and the secure mode wrap
  // round instead.
  const Case cases[] = {
      {kRowHeatSpeed, heat_speed, 0, +1, 1},
      {kRowHeatSpeed, heat_speed, 2, +1, 2},
      {kRowHeatSpeed, heat_speed, 0, -1, 0},
      {kRowHeatSpeed, heat_speed, 7, -1, 0},  // shown as 0
      {kRowTempStep, temp_step, 20, +1, 30},
      {kRowTempStep, temp_step, 50, +1, 50},
      {kRowTempStep, temp_step, 10, -1, 10},
      {kRowTempStep, temp_step, 45, +1, 50},
      {kRowTempStep, temp_step, 49, -1, 30},
      {kRowTempStep, temp_step, 55, -1, 40},
      {kRowMaxTemp, max_temp, 500, +1, 500},
      {kRowMaxTemp, max_temp, 500, -1, 490},
      {kRowMaxTemp, max_temp, 200, -1, 200},
      {kRowMaxTemp, max_temp, 445, +1, 450},
      {kRowMinTemp, min_temp, 100, +1, 110},
      {kRowMinTemp, min_temp, 200, +1, 200},
      {kRowMinTemp, min_temp, 50, -1, 50},
      {kRowMinTemp, min_temp, 60, -1, 50},
      {kRowTempSave, temp_save, 0, +1, 1},
      {kRowTempSave, temp_save, 1, -1, 0},
      {kRowSleepDelay, sleep_delay, 0, +1, 10},
      {kRowSleepDelay, sleep_delay, 0, -1, 0},
      {kRowSleepDelay, sleep_delay, 600, +1, 600},
      {kRowSleepDelay, sleep_delay, 60, -1, 60},
      {kRowSleepTemp, sleep_temp, 290, +1, 300},
      {kRowSleepTemp, sleep_temp, 300, +1, 300},
      {kRowSleepTemp, sleep_temp, 100, -1, 100},
      {kRowSleepTemp, sleep_temp, 400, -1, 300},
      {kRowHibernateDelay, hibernate, 980, +1, 990},
      {kRowHibernateDelay, hibernate, 990, +1, 990},
      {kRowHibernateDelay, hibernate, 120, -1, 120},
      {kRowHibernateDelay, hibernate, 3600, -1, 990},
      {kRowSecureMode, secure, 0, -1, 1},
      {kRowSecureMode, secure, 1, +1, 0},
      {kRowBrightness, brightness, 0, +1, 1},
      {kRowBrightness, brightness, 100, +1, 100},
      {kRowBrightness, brightness, 50, -1, 50},
      {kRowBrightness, brightness, 51, -1, 50},
      {kRowGuiSet, screen, 5, +1, 0},
      {kRowGuiSet, screen, 0, -1, 5},
      {kRowGuiSet, screen, 2, +1, 3},
      {kRowGuiSet, screen, 9, -1, 5},
      {kRowBoxNumber, box, 9, +1, 9},
      {kRowBoxNumber, box, 9, -1, 9},
  };
  for (const Case& c : cases) {
    OpenMenu();
    GoToRow(c.row);
    // Written after the walk, since drawing a row stores an out-of-range value corrected, and 3600
    // would no longer be there to test.
    c.field() = static_cast<std::uint16_t>(c.from);
    Press(c.direction > 0 ? KEY_FUN5 : KEY_FUN6_LONG);
    EXPECT_EQ(c.field(), c.to) << "row " << c.row << " from " << c.from << " by " << c.direction;
    // The menu sounds a value key even when the value stays at its limit.
    EXPECT_EQ(ShortBeeps(), 1) << "row " << c.row;
    EXPECT_TRUE(Selected(c.row)) << "redrawn in the edited style";
  }
}

TEST_F(SettingsMenu, ValuesOutOfRangeAreShownAndStoredNormalised) {
  OpenMenu(kDigital);
  SolvaneSettings& s = settings();
  s.heat_speed = 3;
  s.temp_step = 60;
  s.temp_save = 7;
  s.sleep_delay = 1200;
  s.sleep_temp = 301;
  s.hibernate_delay = 991;
  s.secure_mode = 2;
  DeviceStatus.screen_index = 6;
  Press(KEY_FUN4);  // redraws rows 0 and 1
  // Drawing a row is what corrects its value. The heating speed falls back to 0, while the values
  // checked next end at the top of their range, such as 60 at 50 and 1200 at 990.
  EXPECT_EQ(s.heat_speed, 0);
  GoToRow(kRowGuiSet);  // every row drawn on the way
  EXPECT_EQ(s.temp_step, 50);
  EXPECT_EQ(s.temp_save, 1);
  EXPECT_EQ(s.sleep_delay, 990);
  EXPECT_EQ(s.sleep_temp, 300);
  EXPECT_EQ(s.hibernate_delay, 990);
  EXPECT_EQ(s.secure_mode, 1);
  EXPECT_EQ(DeviceStatus.screen_index, 0) << "a screen past WaveTable shows as Standart";
}

TEST_F(SettingsMenu, SoundRowTogglesTheBuzzer) {
  // Muted before the menu opens, so that the icon is first drawn with its cross.
  DeviceStatus.beep_on = 0;
  OpenMenu();
  GoToRow(kRowSound);
  ASSERT_EQ(DeviceStatus.beep_on, 0);
  const auto muted = Area(284, 30 + 26 * 5 + 4, 16, 16);
  Press(KEY_FUN5);
  EXPECT_EQ(DeviceStatus.beep_on, 1);
  EXPECT_NE(Area(284, 30 + 26 * 5 + 4, 16, 16), muted) << "the cross is gone";
  Press(KEY_FUN6);
  EXPECT_EQ(DeviceStatus.beep_on, 0);
}

TEST_F(SettingsMenu, LanguageRowRedrawsEverything) {
  OpenMenu();
  const auto title = Area(40, 7, 100, 16);
  const auto hints = Area(0, 218, 320, 16);
  Press(KEY_FUN5);
  EXPECT_EQ(DeviceStatus.language, 0);
  EXPECT_NE(Area(40, 7, 100, 16), title);
  EXPECT_NE(Area(0, 218, 320, 16), hints);
  Press(KEY_FUN6);
  EXPECT_EQ(DeviceStatus.language, 1);
  EXPECT_EQ(Area(40, 7, 100, 16), title);
}

TEST_F(SettingsMenu, EveryScreenCanBeChosen) {
  struct Case {
    int screen;
    std::function<bool(const StationTask&)> shown;
  };
  const Case cases[] = {
      {kStandard, [](const StationTask& t) { return t.Is(1, 5, 0x0414); }},
      {kSimple, [](const StationTask& t) { return t.Is(1, 28, 0xC618) && t.Is(1, 230, 0x4A69); }},
      {kAnalogWave, [](const StationTask& t) { return t.Is(1, 28, 0xC618) && t.Is(1, 230, 0x0000); }},
      {kArcMeter, [](const StationTask& t) { return t.AreaHas(48, 62, 64, 24, 0x051F); }},
      {kDigital, [](const StationTask& t) { return t.AreaHas(2, 28, 64, 24, 0x4C1F); }},
      {kWaveTable, [](const StationTask& t) { return t.Is(1, 28, 0x3186); }},
  };
  OpenMenu();
  GoToRow(kRowGuiSet);
  for (const Case& c : cases) {
    while (DeviceStatus.screen_index != c.screen) Press(KEY_FUN5);
    // Key 1 leaves for the chosen screen; the second press below returns to the menu with the
    // cursor still on this row, which the next round needs.
    Press(KEY_FUN1);
    EXPECT_TRUE(c.shown(*this)) << "screen " << c.screen;
    // Each probe must fail on the five other screens, or it would prove nothing about its own.
    for (const Case& other : cases) {
      if (other.screen != c.screen) {
        EXPECT_FALSE(other.shown(*this)) << other.screen << " on " << c.screen;
      }
    }
    Press(KEY_FUN1);
    ASSERT_EQ(menu_cursor.row, kRowGuiSet);
  }
}

TEST_F(SettingsMenu, ScreenIndexPastTheLastRunsTheMenu) {
  // As the screen to start, an index past the last gives the menu, whereas the menu's own row
  // turns such an index into 0.
  Start(9);
  EXPECT_TRUE(OnMenu());
}

TEST_F(SettingsMenu, ClockOnTheSecond) {
  OpenMenu();
  EXPECT_FALSE(AreaHas(248, 8, 64, 16, 0xFFFF));
  Tick(kit::kTickSecond);
  EXPECT_TRUE(AreaHas(248, 8, 64, 16, 0xFFFF));
}

}  // namespace
