#pragma once

#include <cstdint>

#include "devices/clipora/clipora_profile.h"
#include "runtime/key_codes.h"
#include "support/task_fixture.h"

// The power clip's task, one turn at a time, with what its screens show.
class ClipTask : public DeviceTaskFixture {
 protected:
  ClipTask() : DeviceTaskFixture(CliporaProfile) {}

  static constexpr std::uint16_t kMenuTitleBar = 0x4A49;
  static constexpr std::uint16_t kSelectedBand = 0x0400;
  static constexpr std::uint16_t kSimpleHeader = 0x4A69;
  static constexpr std::uint16_t kMeterDisc = 0x0861;

  // From any screen to the menu: the long press of the first key.
  void OpenMenu() { Press(KEY_FUN1_LONG); }
  void Item() { Press(KEY_FUN2); }
  void Modi() { Press(KEY_FUN3); }
  void Quit() { Press(KEY_FUN1); }
  void SelectRow(int row) {
    for (int i = 0; i < row; ++i) Item();
  }

  bool MenuShown() const { return Is(120, 15, kMenuTitleBar); }
  bool SimpleShown() const { return Is(120, 2, kSimpleHeader) && !MenuShown(); }
  bool AnalogShown() const { return Is(120, 60, kMeterDisc); }
  bool StandardShown() const { return !MenuShown() && !SimpleShown() && !AnalogShown() && Is(120, 300, 0x0000); }
  // The row whose band is lit.
  int SelectedRow() const {
    int selected = -1;
    for (int row = 0; row < 10; ++row) {
      if (Is(5, 26 * row + 34, kSelectedBand)) {
        EXPECT_EQ(selected, -1) << "one row at a time";
        selected = row;
      }
    }
    return selected;
  }
};
