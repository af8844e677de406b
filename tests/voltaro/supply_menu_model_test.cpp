/*
 * Tests the rules of the settings menu and the presets list on the data alone, with no task and no
 * screen. The fixture installs a recording beeper and resets the device status, and each case then
 * calls the model functions directly. They change the global status in place and report through
 * their return value whether something moved or how much has to be redrawn. Beeps are part of the
 * contract, so silence is checked as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devices/voltaro/menu_model.h"
#include "devices/voltaro/presets_model.h"
#include "devices/voltaro/start_values.h"
#include "runtime/device_status.h"
#include "supply_beeps.h"

using namespace voltaro;

namespace {

class SupplyMenuModel : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallBeeper(&beeper_);
    SetStartValues();
  }
  // The beeper is a member of the fixture, so the global pointer to it has to be taken back before
  // the fixture is destroyed.
  void TearDown() override { InstallBeeper(nullptr); }

  RecordingBeeper beeper_;
};

TEST_F(SupplyMenuModel, ItemKeyTurnsAtBothEnds) {
  kit::ItemCursor s{.row = 2};
  std::vector<int> rows;
  for (int i = 0; i < 9; ++i) {
    kit::MenuItemStep(s, kMenuNavigation);
    rows.push_back(s.row);
  }
  // The two ends differ. At row 4 one press only reverses the direction, so 4 appears twice; at
  // row 0 the next press goes straight to 1.
  EXPECT_EQ(rows, (std::vector<int>{3, 4, 4, 3, 2, 1, 0, 1, 2}));
  EXPECT_EQ(BeepsHeard(beeper_).size(), 9u) << "every press beeps";
}

TEST_F(SupplyMenuModel, KnobStopsAtTheEndsWithABeep) {
  kit::ItemCursor s{.row = 4};
  EXPECT_FALSE(kit::MenuCursorDown(s, kMenuNavigation));
  EXPECT_EQ(s.row, 4);
  EXPECT_TRUE(kit::MenuCursorUp(s));
  EXPECT_EQ(s.row, 3);
  s.row = 0;
  EXPECT_FALSE(kit::MenuCursorUp(s));
  EXPECT_EQ(s.row, 0);
  // Two beeps for three calls: the move from 4 to 3 is silent and only the refused ones sound.
  EXPECT_EQ(BeepsHeard(beeper_), (std::vector<Beep>{kShortBeep, kShortBeep}));
}

TEST_F(SupplyMenuModel, ValueChanges) {
  struct Case {
    const char* what;
    int row;
    Relaxed<std::uint16_t>* field;
    std::uint16_t start;
    int direction;
    std::uint16_t expected;
    bool refused;
  };
  DeviceStatusRecord& s = DeviceStatus;
  // Language, screen and power control go round, and only brightness has hard ends, at 20 and 100,
  // where a step is refused with a beep. The screen choice ignores the direction: from 2, both +1
  // and -1 lead to 3. Index 4 continues with 1, just as 0 does.
  const Case cases[] = {
      {"language", kMenuLanguage, &s.language, 1, +1, 0, false},
      {"language back", kMenuLanguage, &s.language, 0, -1, 1, false},
      {"ui up", kMenuUserUi, &s.screen_index, 0, +1, 1, false},
      {"ui down still goes up", kMenuUserUi, &s.screen_index, 2, -1, 3, false},
      {"ui past digital", kMenuUserUi, &s.screen_index, 3, +1, 4, false},
      {"ui from 4", kMenuUserUi, &s.screen_index, 4, +1, 1, false},
      {"brightness up", kMenuBrightness, &s.lcd_brightness, 99, +1, 100, false},
      {"brightness at 100", kMenuBrightness, &s.lcd_brightness, 100, +1, 100, true},
      {"brightness down", kMenuBrightness, &s.lcd_brightness, 21, -1, 20, false},
      {"brightness at 20", kMenuBrightness, &s.lcd_brightness, 20, -1, 20, true},
      {"power up", kMenuPowerControl, &s.lcd_sleep, 2, +1, 3, false},
      {"power up wraps", kMenuPowerControl, &s.lcd_sleep, 3, +1, 0, false},
      {"power down wraps", kMenuPowerControl, &s.lcd_sleep, 0, -1, 3, false},
  };
  for (const Case& c : cases) {
    // Emptied for each row, so a beep from a refused step cannot count for the next one.
    beeper_.calls.clear();
    *c.field = c.start;
    ChangeMenuValue(c.row, c.direction);
    EXPECT_EQ(c.field->load(), c.expected) << c.what;
    EXPECT_EQ(BeepsHeard(beeper_), c.refused ? std::vector<Beep>{kShortBeep} : std::vector<Beep>{}) << c.what;
  }
}

// The return value tells the caller how much to paint. A refused step, here brightness already at
// 100, asks for nothing.
TEST_F(SupplyMenuModel, LanguageRedrawsTheWholeMenuOthersTheirRow) {
  EXPECT_EQ(ChangeMenuValue(kMenuLanguage, +1), MenuRedraw::kWholeMenu);
  EXPECT_EQ(ChangeMenuValue(kMenuPowerControl, +1), MenuRedraw::kRow);
  DeviceStatus.lcd_brightness = 100;
  EXPECT_EQ(ChangeMenuValue(kMenuBrightness, +1), MenuRedraw::kNothing);
}

TEST_F(SupplyMenuModel, SwitchingTheBuzzerOnSoundsOneLongBeep) {
  DeviceStatus.beep_on = 1;
  ChangeMenuValue(kMenuBeep, +1);
  EXPECT_EQ(DeviceStatus.beep_on, 0);
  EXPECT_TRUE(beeper_.calls.empty()) << "switching off is silent";
  // The direction does not matter for this row: +1 switched the buzzer off and -1 switches it on.
  ChangeMenuValue(kMenuBeep, -1);
  EXPECT_EQ(DeviceStatus.beep_on, 1);
  EXPECT_EQ(BeepsHeard(beeper_), (std::vector<Beep>{{300, 100}}));
}

// Asking for the shown value also repairs the stored one: an index of 5 is answered with 0 and
// written back as 0, so the picture and the setting agree afterwards.
TEST_F(SupplyMenuModel, ChoicesOutOfRangeShowAndBecomeTheFirst) {
  DeviceStatus.screen_index = 5;
  EXPECT_EQ(ShownScreenIndex(), 0);
  EXPECT_EQ(DeviceStatus.screen_index, 0);
  DeviceStatus.screen_index = 3;
  EXPECT_EQ(ShownScreenIndex(), 3);
  DeviceStatus.lcd_sleep = 9;
  EXPECT_EQ(ShownPowerControl(), 0);
  EXPECT_EQ(DeviceStatus.lcd_sleep, 0);
}

class SupplyPresetsModel : public SupplyMenuModel {};

TEST_F(SupplyPresetsModel, FieldStepsPerRow) {
  struct Case {
    const char* what;
    int row;
    bool voltage;
    std::uint16_t start;
    int direction;
    std::uint16_t expected;
  };
  // Row 0 edits the present set point and rows 1 to 5 the stored sets. Only the present voltage
  // may reach 0; stored voltages and all currents stop at 100.
  const Case cases[] = {
      // clang-format off
      {"present voltage down to 0", 0, true, 100, -1, 0},
      {"stored voltage stays at 0.1 V", 1, true, 100, -1, 100},
      {"stored voltage down", 1, true, 200, -1, 100},
      {"voltage at 30 V", 5, true, 30000, +1, 30000},
      {"voltage up", 0, true, 29900, +1, 30000},
      {"current stays at 0.1 A", 0, false, 100, -1, 100},
      {"current at 6 A", 2, false, 6000, +1, 6000},
      {"current up", 2, false, 5900, +1, 6000},
      // clang-format on
  };
  for (const Case& c : cases) {
    beeper_.calls.clear();
    VoltaroSettings& v = DeviceStatus.voltaro;
    // Bound by reference, so that writing the start value changes the live setting the model works
    // on. Row 5 maps to user set index 4.
    auto& field =
        c.row == 0 ? (c.voltage ? v.supply_set_mv : v.supply_limit_ma)
                   : (c.voltage ? v.supply_user_sets[c.row - 1].millivolts : v.supply_user_sets[c.row - 1].milliamps);
    field = c.start;
    // The result is true only when the value moved, which is why a row whose expected value equals
    // its start expects false.
    EXPECT_EQ(StepPresetField(c.row, c.voltage, c.direction), c.expected != c.start) << c.what;
    EXPECT_EQ(field.load(), c.expected) << c.what;
    const PresetValues shown = PresetRowValues(c.row);
    EXPECT_EQ(c.voltage ? shown.millivolts : shown.milliamps, c.expected) << c.what;
    EXPECT_TRUE(beeper_.calls.empty()) << c.what << ": edits never beep";
  }
}

TEST_F(SupplyPresetsModel, LoadingRowZeroKeepsTheSetPoint) {
  DeviceStatus.voltaro.supply_set_mv = 7700;
  // Row 0 is the present set point itself, so loading it changes nothing; row 3 copies user set
  // index 2, 3000 mV and 3000 mA.
  LoadPresetRow(0);
  EXPECT_EQ(DeviceStatus.voltaro.supply_set_mv, 7700);
  LoadPresetRow(3);
  EXPECT_EQ(DeviceStatus.voltaro.supply_set_mv, 3000);
  EXPECT_EQ(DeviceStatus.voltaro.supply_limit_ma, 3000);
}

}  // namespace
