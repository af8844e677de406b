/*
 * Drives the presets screen through key presses and compares three things after them: pixel
 * colours, the selection in PresetsState, and the voltages and currents in DeviceStatus. Start(4)
 * opens the screen afresh, and the presses that follow build on one another. Row 0 stands for the
 * live set point and rows 1 to 5 for the stored sets, so row n is supply_user_sets[n - 1].
 */
#include "devices/voltaro/presets_model.h"
#include "runtime/key_codes.h"
#include "supply_task_fixture.h"

using namespace voltaro;

namespace {

using SupplyPresets = SupplyTask;

bool ShowsAnyMenu(const SupplyTask& t) { return t.Is(0, 0, 0xFFFF); }
constexpr std::uint16_t kHighlight = 0xC208;

TEST_F(SupplyPresets, KnobPressLoadsTheSelectedRowAndLeaves) {
  struct Case {
    int row;
    std::uint16_t millivolts, milliamps;
  };
  for (const Case& c : {Case{0, 5000, 4000}, Case{3, 3000, 3000}, Case{5, 5000, 5000}}) {
    Start(4);
    for (int i = 0; i < c.row; ++i) Press(KEY_KNOB1_RIGHT);
    // Rows lie 40 pixels apart from y = 45, so row 3 is probed at 45 + 120 = 165.
    EXPECT_TRUE(Is(5, 45 + 40 * c.row, kHighlight)) << c.row;
    Press(KEY_KNOB1_PRESS);
    EXPECT_EQ(DeviceStatus.voltaro.supply_set_mv, c.millivolts) << c.row;
    EXPECT_EQ(DeviceStatus.voltaro.supply_limit_ma, c.milliamps) << c.row;
    EXPECT_TRUE(ShowsAnyMenu(*this)) << c.row;
  }
}

TEST_F(SupplyPresets, SelectionStopsAtBothEnds) {
  Start(4);
  Press(KEY_KNOB1_LEFT);
  EXPECT_EQ(PresetsState.row, 0);
  // Seven presses are two more than row 5 needs; a selection that wrapped round would end on row
  // 1.
  for (int i = 0; i < 7; ++i) Press(KEY_KNOB1_RIGHT);
  EXPECT_EQ(PresetsState.row, 5);
  EXPECT_TRUE(Is(5, 245, kHighlight));
  EXPECT_TRUE(Is(5, 205, 0xFFFF)) << "the row left behind is plain again";
}

TEST_F(SupplyPresets, EditingChangesTheRowInPlace) {
  Start(4);
  Press(KEY_FUN2);
  EXPECT_TRUE(PresetsState.editing);
  EXPECT_TRUE(Is(470, 20, 0xC400)) << "the edit colours";
  EXPECT_TRUE(Is(232, 72, 0x0010)) << "the marker under the voltage";
  Press(KEY_KNOB1_RIGHT);
  EXPECT_EQ(DeviceStatus.voltaro.supply_set_mv, 5100) << "row 0 is the present set point itself";
  Press(KEY_KNOB1_PRESS);  // to the current
  EXPECT_TRUE(Is(368, 72, 0x0010));
  EXPECT_FALSE(Is(232, 72, 0x0010));
  Press(KEY_KNOB1_LEFT);
  EXPECT_EQ(DeviceStatus.voltaro.supply_limit_ma, 3900);
  Press(KEY_FUN2);
  EXPECT_FALSE(PresetsState.editing);
  EXPECT_TRUE(Is(470, 20, 0x0418));
}

TEST_F(SupplyPresets, StoredVoltageStopsAtATenthOfAVoltSilently) {
  DeviceStatus.voltaro.supply_user_sets[0].millivolts = 100;
  Start(4);
  Press(KEY_KNOB1_RIGHT);
  Press(KEY_FUN2);
  DeviceStatus.voltaro.supply_user_sets[0].millivolts = 100;  // the start values set it to 1 V
  // The refused step stays silent, whereas StepSupplyVoltage gives a long beep when it refuses.
  Press(KEY_KNOB1_LEFT);
  EXPECT_EQ(DeviceStatus.voltaro.supply_user_sets[0].millivolts, 100);
  EXPECT_TRUE(TakeBeeps().empty());
}

}  // namespace
