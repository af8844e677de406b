#include <gtest/gtest.h>

#include "runtime/key_codes.h"
#include "station_fixture.h"

namespace {

using NoSpan = StationTask;

// The menu lets both limits reach 200. Every place that scales by the span
// between them (sliders, sleep marker, pills, ring) then stands at its start.
TEST_F(NoSpan, EveryScreenRunsWithBothLimitsAt200) {
  struct Case {
    StationScreen screen;
    int x, y;  // a pixel of the set-point's knob or pill at position 0
    std::uint16_t color;
  };
  const Case cases[] = {
      {kStandard, 25, 180, 0x4228}, {kSimple, 25, 166, 0x4228},   {kAnalogWave, 16, 40, 0x0000},
      {kArcMeter, 21, 188, 0x051D}, {kDigital, 181, 177, 0x051D}, {kWaveTable, 1, 28, 0x3186},
  };
  for (const Case& c : cases) {
    Start(c.screen);
    settings().max_temp = 200;
    settings().min_temp = 200;
    settings().sleep_temp = 200;
    PressAll({KEY_FUN1, KEY_FUN1});  // through the menu, so the screen draws with them
    Tick(kit::kTick200ms | kit::kTick500ms | kit::kTickSecond);
    PressAll({KEY_FUN3, KEY_FUN4, KEY_FUN5, KEY_FUN6, KEY_FUN3_LONG, KEY_FUN6_LONG});
    Tick(kit::kTick200ms | kit::kTick500ms | kit::kTickSecond);
    EXPECT_TRUE(Is(c.x, c.y, c.color)) << "screen " << c.screen;
  }
}

}  // namespace
