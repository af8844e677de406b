// The short killer's settings menu through its real task, and the way
// between it and the main screen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/device_status.h"
#include "shuntex_task_fixture.h"

namespace {

using namespace shuntex_look;

class SettingsMenu : public ShuntexTask {
 protected:
  void OpenMenu() {
    Start();
    Press(KEY_FUN1_LONG);
    ASSERT_TRUE(MenuShown());
    TakeBeeps();
  }
  void SelectRow(int row) {
    for (int presses = 0; presses < 10 && SelectedRow() != row; ++presses) Press(KEY_FUN1);
    ASSERT_EQ(SelectedRow(), row);
  }
  // The value text of a row, right-aligned 16 pixels from the edge.
  std::vector<SurfacePixel> Value(int row, const char* text) {
    const int x = 320 - 8 * static_cast<int>(std::strlen(text)) - 16;
    const int y = MenuRowY(row);
    return Alone(160, y, 160, 16, 0xFFFF, [&] {
      kit::SetTextStyle(kFont8x16, 0x2104, 0xFFFF);
      GuiDrawState.HanziSize = 5;
      GuiDrawString(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), text);
    });
  }
  std::vector<SurfacePixel> ShownValue(int row) const { return Area(160, MenuRowY(row), 160, 16); }
  // The two language names, whole, the active one in blue, the second
  // ending where the other values end.
  std::vector<SurfacePixel> Languages(bool english_active) {
    const int y = MenuRowY(0);
    return Alone(160, y, 160, 16, 0xFFFF, [&] {
      kit::SetTextStyle(kFont8x16, english_active ? 0x001F : 0x8410, 0xFFFF);
      GuiDrawState.HanziSize = 5;
      GuiDrawString(176, static_cast<std::uint16_t>(y), "English");
      GuiDrawState.ForeColor = english_active ? 0x8410 : 0x001F;
      GuiDrawString(240, static_cast<std::uint16_t>(y), "\xBC\xF2\xCC\xE5\xD6\xD0\xCE\xC4");  // GBK 简体中文
    });
  }
};

TEST_F(SettingsMenu, KnobPressMovesTheSelectionToAndFro) {
  OpenMenu();
  EXPECT_EQ(SelectedRow(), 0);
  std::vector<int> rows;
  for (int i = 0; i < 12; ++i) {
    Press(KEY_FUN1);
    rows.push_back(SelectedRow());
  }
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2}));
  EXPECT_TRUE(TakeBeeps().empty());
}

TEST_F(SettingsMenu, SelectionAndItsDirectionOutliveAVisit) {
  OpenMenu();
  for (int i = 0; i < 6; ++i) Press(KEY_FUN1);  // down to 5, back up to 4
  ASSERT_EQ(SelectedRow(), 4);
  Press(KEY_FUN1_LONG);
  ASSERT_FALSE(MenuShown());
  Press(KEY_FUN1_LONG);
  ASSERT_TRUE(MenuShown());
  EXPECT_EQ(SelectedRow(), 4);
  Press(KEY_FUN1);
  EXPECT_EQ(SelectedRow(), 3) << "still going up";
}

TEST_F(SettingsMenu, EitherArcTogglesTheLanguageAndRedrawsAll) {
  OpenMenu();
  ASSERT_EQ(DeviceStatus.language, 1);
  EXPECT_EQ(Area(160, MenuRowY(0), 160, 16), Languages(false)) << "Chinese active, both names whole";
  Press(KEY_FUN3);
  EXPECT_EQ(DeviceStatus.language, 0);
  EXPECT_EQ(Area(160, MenuRowY(0), 160, 16), Languages(true)) << "English active";
  EXPECT_EQ(ShownValue(4), Value(4, "HW:V1.0 SW:V1.1"));
  Press(KEY_FUN4);
  EXPECT_EQ(DeviceStatus.language, 1);
  EXPECT_EQ(SelectedRow(), 0);
}

TEST_F(SettingsMenu, BrightnessStaysWithinItsRange) {
  OpenMenu();
  EXPECT_EQ(DeviceStatus.lcd_brightness, 20) << "a fresh run's 0 is shown and kept as the lowest setting";
  EXPECT_EQ(ShownValue(1), Value(1, " 20%"));
  SelectRow(1);
  Press(KEY_FUN4);
  EXPECT_EQ(DeviceStatus.lcd_brightness, 20);
  Press(KEY_FUN3);
  EXPECT_EQ(DeviceStatus.lcd_brightness, 21);
  EXPECT_EQ(ShownValue(1), Value(1, " 21%"));
  DeviceStatus.lcd_brightness = 99;
  PressAll({KEY_FUN3, KEY_FUN3});
  EXPECT_EQ(DeviceStatus.lcd_brightness, 100);
  EXPECT_EQ(ShownValue(1), Value(1, "100%"));
  Press(KEY_FUN4);
  EXPECT_EQ(DeviceStatus.lcd_brightness, 99);
  EXPECT_TRUE(TakeBeeps().empty());
}

TEST_F(SettingsMenu, BeepRowTogglesAndSoundsWhenTurnedOn) {
  DeviceStatus.beep_on = 0;
  OpenMenu();
  DeviceStatus.language = 0;
  SelectRow(2);
  ASSERT_EQ(DeviceStatus.beep_on, 0);
  Press(KEY_FUN3);
  EXPECT_EQ(DeviceStatus.beep_on, 1);
  EXPECT_EQ(TakeBeeps(), (std::vector<Beep>{{300, 100}}));
  EXPECT_EQ(ShownValue(2), Value(2, "Beep ON"));
  Press(KEY_FUN4);
  EXPECT_EQ(DeviceStatus.beep_on, 0);
  EXPECT_TRUE(TakeBeeps().empty());
  EXPECT_EQ(ShownValue(2), Value(2, "Beep Mute")) << "nothing of the shorter text before it stays";
}

TEST_F(SettingsMenu, GuiRowShowsTheOneScreenAndVersionRowIsFixed) {
  DeviceStatus.screen_index = 3;
  OpenMenu();
  EXPECT_EQ(DeviceStatus.screen_index, 0);
  EXPECT_EQ(ShownValue(3), Value(3, "\xB1\xEA\xD7\xBC\xC4\xA3\xCA\xBD"));  // GBK of the Chinese "Standart"
  SelectRow(4);
  const auto before = Area(0, 30, 320, 210);
  PressAll({KEY_FUN3, KEY_FUN4});
  EXPECT_EQ(Area(0, 30, 320, 210), before);
  EXPECT_TRUE(MenuShown());
}

TEST_F(SettingsMenu, ReturnRowAndLongPressGoBackToTheMainScreen) {
  for (std::uint8_t arc : {KEY_FUN3, KEY_FUN4}) {
    OpenMenu();
    SelectRow(5);
    Press(arc);
    EXPECT_FALSE(MenuShown()) << int{arc};
    EXPECT_TRUE(TakeBeeps().empty());
  }
  OpenMenu();
  Press(KEY_FUN1_LONG);
  EXPECT_FALSE(MenuShown());
  EXPECT_EQ(TakeBeeps(), (std::vector<Beep>{{200, 100}, {200, 100}, {200, 100}}));
}

// The clock comes with every whole drawing, not up to a second later: on
// the menu's first frame, after the language row drew the menu again, and
// on the main screen's first frame after the menu.
TEST_F(SettingsMenu, TheClockIsDrawnWithTheFrame) {
  OpenMenu();
  EXPECT_TRUE(AreaHas(240, 7, 64, 16, 0x0000)) << "on entry";
  const auto clock = Area(240, 7, 64, 16);
  Press(KEY_FUN3);  // the language row: the whole menu again
  EXPECT_EQ(Area(240, 7, 64, 16), clock) << "after the language changed";
  Tick(kit::kTickSecond);
  EXPECT_TRUE(AreaHas(240, 7, 64, 16, 0x0000)) << "and on the second";
  SelectRow(5);
  Press(KEY_FUN3);  // back to the main screen
  ASSERT_FALSE(MenuShown());
  EXPECT_TRUE(AreaHas(2, 220, 64, 16, kClockInk)) << "the main screen's clock at once";
}

// One long press of the knob queues hold codes every 500 ms and a click on
// release while the 1.5 s beep of the screen it left still runs.
TEST_F(SettingsMenu, RestOfALongPressIsDroppedOnEitherSide) {
  Start();
  QueueThenStep({KEY_FUN1_LONG, KEY_FUN1_LONG, KEY_FUN1_LONG, KEY_FUN1});
  EXPECT_TRUE(MenuShown()) << "the menu did not bounce back";
  EXPECT_EQ(SelectedRow(), 0) << "nor move its selection";
  EXPECT_EQ(KeyQueue.Waiting(), 0);
  Step();
  EXPECT_TRUE(MenuShown());

  QueueThenStep({KEY_FUN1_LONG, KEY_FUN1_LONG, KEY_FUN1});
  EXPECT_FALSE(MenuShown());
  EXPECT_EQ(DeviceStatus.shuntex.edit_target, 0) << "the release did not switch the knob to the current";
  EXPECT_FALSE(MarkerOnCurrent());
}

}  // namespace
