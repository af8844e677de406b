// The settings menu: its rows, the "ITEM" walk and every value's range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clip_task_fixture.h"
#include "devices/clipora/menu_model.h"
#include "runtime/device_status.h"

namespace {

using clipora::MenuRowValue;

class SettingsMenu : public ClipTask {};

TEST_F(SettingsMenu, LongPressOpensItAndQuitReturnsToTheScreen) {
  Start(0);
  EXPECT_TRUE(StandardShown());
  OpenMenu();
  EXPECT_TRUE(MenuShown());
  EXPECT_EQ(SelectedRow(), 0);
  Quit();
  EXPECT_TRUE(StandardShown());
  OpenMenu();
  Press(KEY_FUN1_LONG);
  EXPECT_TRUE(StandardShown()) << "the long press quits as well";
}

// The second key is queued behind the long press that opens the menu. A second step follows
// because a key that had been kept could still be taken on the next pass.
TEST_F(SettingsMenu, KeysQueuedBeforeItOpensAreDropped) {
  Start(0);
  KeyQueuePush(KEY_FUN1_LONG);
  KeyQueuePush(KEY_FUN1);  // would quit at once if it were kept
  Step();
  EXPECT_TRUE(MenuShown());
  Step();
  EXPECT_TRUE(MenuShown());
}

// ITEM keeps a direction as well as a row. Nine presses reach row 9 and the tenth turns back to 8;
// eight more reach 0, where the next press turns again and moves to 1 without stopping on 0 twice.
TEST_F(SettingsMenu, ItemWalksDownAndBackUpAndTheRowIsKept) {
  Start(0);
  OpenMenu();
  std::vector<int> visited;
  for (int i = 0; i < 10; ++i) {
    Item();
    visited.push_back(SelectedRow());
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 8}));
  for (int i = 0; i < 8; ++i) Item();
  EXPECT_EQ(SelectedRow(), 0);
  Item();
  EXPECT_EQ(SelectedRow(), 1) << "going up, row 0 turns and selects row 1";
  Item();
  EXPECT_EQ(SelectedRow(), 2);
  Quit();
  OpenMenu();
  EXPECT_EQ(SelectedRow(), 2) << "the selection survives a visit to the screen";
}

// One row's test: prepare puts the record into its starting state, and read fetches the value
// after a single Modi. Both are plain function pointers, which lambdas without captures convert
// to. The name becomes part of the test's name, so it must be unique and made of letters and
// digits.
struct ModiCase {
  const char* name;
  int row;
  void (*prepare)();
  std::uint32_t (*read)();
  std::uint32_t expected;
};

// These readers widen fields of different types to one return type, so that a single function
// pointer type fits every case.
std::uint32_t Protect() { return DeviceStatus.clipora.protect_milliamps; }
std::uint32_t Brightness() { return DeviceStatus.lcd_brightness; }
std::uint32_t Scale() { return DeviceStatus.clipora.meter_scale; }
std::uint32_t Screen() { return DeviceStatus.screen_index; }
std::uint32_t Beep() { return DeviceStatus.beep_on; }
std::uint32_t Language() { return DeviceStatus.language; }
std::uint32_t BoxNumber() { return DeviceStatus.box_number; }

class ClipMenuModi : public ClipTask, public ::testing::WithParamInterface<ModiCase> {};

// The order matters: prepare follows Start, so it has the last word on the record, and precedes
// OpenMenu, so that the menu meets an out-of-range value as it opens.
TEST_P(ClipMenuModi, ChangesTheRowsValueOnce) {
  const ModiCase& c = GetParam();
  Start(0);
  c.prepare();
  OpenMenu();
  SelectRow(c.row);
  Modi();
  EXPECT_EQ(c.read(), c.expected);
  EXPECT_TRUE(MenuShown());
}

// Protection goes in steps of 100 mA and falls from 6000 back to 100; brightness runs from 50 to
// 100 and returns to 50, which is also where a value below the range lands. A scale of 7 is taken
// as 0 first and so steps to 1. The rotation row has no value of its own to read, so an untouched
// brightness stands in as the witness.
INSTANTIATE_TEST_SUITE_P(
    Rows, ClipMenuModi,
    ::testing::Values(
        ModiCase{"LanguageToEnglish", 0, [] {}, Language, 0},
        ModiCase{"ProtectSteps", 1, [] { DeviceStatus.clipora.protect_milliamps = 100; }, Protect, 200},
        ModiCase{"ProtectWrapsFrom6A", 1, [] { DeviceStatus.clipora.protect_milliamps = 6000; }, Protect, 100},
        ModiCase{"ProtectFromNothing", 1, [] { DeviceStatus.clipora.protect_milliamps = 0; }, Protect, 100},
        ModiCase{"BrightnessSteps", 2, [] { DeviceStatus.lcd_brightness = 50; }, Brightness, 51},
        ModiCase{"BrightnessWrapsFrom100", 2, [] { DeviceStatus.lcd_brightness = 100; }, Brightness, 50},
        ModiCase{"BrightnessBelowItsRange", 2, [] { DeviceStatus.lcd_brightness = 20; }, Brightness, 50},
        ModiCase{"RotationHasNoAction", 3, [] { DeviceStatus.lcd_brightness = 77; }, Brightness, 77},
        ModiCase{"ScaleSteps", 4, [] { DeviceStatus.clipora.meter_scale = 2; }, Scale, 3},
        ModiCase{"ScaleWraps", 4, [] { DeviceStatus.clipora.meter_scale = 3; }, Scale, 0},
        ModiCase{"ScaleOutOfRangeCountsAsFirst", 4, [] { DeviceStatus.clipora.meter_scale = 7; }, Scale, 1},
        ModiCase{"ScreenSteps", 5, [] {}, Screen, 1}, ModiCase{"BeepOn", 6, [] { DeviceStatus.beep_on = 0; }, Beep, 1},
        ModiCase{"BeepOff", 6, [] { DeviceStatus.beep_on = 1; }, Beep, 0},
        ModiCase{"BoxNumberIsReadOnly", 7, [] { DeviceStatus.box_number = 9; }, BoxNumber, 9}),
    [](const ::testing::TestParamInfo<ModiCase>& param) { return std::string(param.param.name); });

// A changed row is drawn again at once: it shows what the menu shows of the
// new value when it opens afresh.
class ClipMenuRedraw : public ClipTask, public ::testing::WithParamInterface<int> {
 protected:
  // Rows are 26 pixels apart: row 1 covers y 59 to 81. The area takes in label and value, so
  // leftovers of an old value anywhere in the row are noticed.
  std::vector<SurfacePixel> RowArea(int row) const { return Area(4, 26 * row + 33, 232, 23); }
};

// Differing from the old picture is not enough, since a new value drawn over the old one would
// differ too. The row is therefore compared with the same row in a freshly opened menu, which has
// nothing underneath.
TEST_P(ClipMenuRedraw, TheChangedRowShowsItsNewValue) {
  const int row = GetParam();
  Start(0);
  OpenMenu();
  SelectRow(row);
  const auto before = RowArea(row);
  Modi();
  const auto after = RowArea(row);
  EXPECT_NE(after, before) << "the row shows the change";
  Quit();
  OpenMenu();
  ASSERT_TRUE(MenuShown());
  ASSERT_EQ(SelectedRow(), row);
  EXPECT_EQ(RowArea(row), after);
}

// The language row is not in this list: changing it redraws the whole menu, which has its own
// test.
INSTANTIATE_TEST_SUITE_P(Rows, ClipMenuRedraw,
                         ::testing::Values(clipora::kRowProtect, clipora::kRowBrightness, clipora::kRowBackground,
                                           clipora::kRowBeep));

TEST_F(SettingsMenu, ScreenChoiceWrapsAfterTheAnalogMeter) {
  Start(0);
  OpenMenu();
  SelectRow(5);
  std::vector<std::uint32_t> seen;
  for (int i = 0; i < 4; ++i) {
    Modi();
    seen.push_back(Screen());
  }
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 2, 0, 1}));
}

// The row names the language that Modi would switch to, not the one in use: it reads English while
// the title is Chinese, and the Chinese name once the menu is in English.
TEST_F(SettingsMenu, LanguageRedrawsTheWholeMenuInTheOtherLanguage) {
  Start(0);
  OpenMenu();
  const auto chinese_title = Area(60, 7, 120, 16);
  EXPECT_STREQ(MenuRowValue(clipora::kRowLanguage).text, "English");
  Modi();
  EXPECT_NE(Area(60, 7, 120, 16), chinese_title);
  EXPECT_STREQ(MenuRowValue(clipora::kRowLanguage).text, "\xBC\xF2\xCC\xE5\xD6\xD0\xCE\xC4") << "GBK 简体中文";
  EXPECT_EQ(SelectedRow(), 0);
  Modi();
  EXPECT_EQ(Area(60, 7, 120, 16), chinese_title);
}

TEST_F(SettingsMenu, ValuesAsTheRowsShowThem) {
  Start(0);
  // Set to English first because the expected texts below are the English ones.
  DeviceStatus.language = 0;
  struct Case {
    int row;
    void (*prepare)();
    const char* text;
  };
  // Leading blanks belong to the expected text: \" 0-4.0A\" is padded to the same seven characters
  // as \"0-1.28A\". Protection is shown in amperes with one decimal, so 1500 mA reads 1.5A. Rows
  // without a value give an empty string, not a null pointer.
  const Case cases[] = {
      {clipora::kRowProtect, [] { DeviceStatus.clipora.protect_milliamps = 6000; }, "6.0A"},
      {clipora::kRowProtect, [] { DeviceStatus.clipora.protect_milliamps = 100; }, "0.1A"},
      {clipora::kRowProtect, [] { DeviceStatus.clipora.protect_milliamps = 1500; }, "1.5A"},
      {clipora::kRowBrightness, [] { DeviceStatus.lcd_brightness = 75; }, " 75%"},
      {clipora::kRowMeterScale, [] { DeviceStatus.clipora.meter_scale = 0; }, " 0-4.0A"},
      {clipora::kRowMeterScale, [] { DeviceStatus.clipora.meter_scale = 1; }, "0-1.28A"},
      {clipora::kRowMeterScale, [] { DeviceStatus.clipora.meter_scale = 2; }, "0-640mA"},
      {clipora::kRowMeterScale, [] { DeviceStatus.clipora.meter_scale = 3; }, "0-320mA"},
      {clipora::kRowBackground, [] { DeviceStatus.screen_index = 0; }, "Standart"},
      {clipora::kRowBackground, [] { DeviceStatus.screen_index = 2; }, "Analog Meter"},
      {clipora::kRowBoxNumber, [] { DeviceStatus.box_number = 9; }, " 9"},
      {clipora::kRowVersion, [] {}, "HW:V1.0 SW:V2.5"},
      {clipora::kRowRotation, [] {}, ""},
      {clipora::kRowHelp, [] {}, ""},
  };
  for (const Case& c : cases) {
    c.prepare();
    EXPECT_STREQ(MenuRowValue(c.row).text, c.text) << "row " << c.row;
  }
}

// Two ways to the same repair: the scale is corrected by opening the menu, the screen choice by
// asking for the row's text. MenuRowValue can therefore change DeviceStatus, although it looks
// like a plain query.
TEST_F(SettingsMenu, OutOfRangeChoicesAreShownAsTheFirstAndStoredBack) {
  Start(0);
  DeviceStatus.clipora.meter_scale = 7;
  OpenMenu();
  EXPECT_EQ(DeviceStatus.clipora.meter_scale, 0) << "its first use stored it back";
  DeviceStatus.language = 0;
  DeviceStatus.screen_index = 9;
  EXPECT_STREQ(MenuRowValue(clipora::kRowBackground).text, "Standart");
  EXPECT_EQ(DeviceStatus.screen_index, 0);
}

}  // namespace
