// A picture of a screen does not depend on what the task drew before it.
#include "support/fresh_start.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devices/voltaro/voltaro_profile.h"
#include "runtime/key_codes.h"

namespace {

TEST(SupplyFreshStart, EveryScreenLooksTheSameRenderedAgainAfterTheOthers) {
  // Knob 1 moves the set point, or the menu's row once function key 4 has opened it.
  const DeviceRenderRequest requests[] = {
      {.device = "voltaro", .screen = 0, .keys = {KEY_KNOB1_RIGHT}, .turns = 12},
      {.device = "voltaro", .screen = 1, .keys = {KEY_KNOB1_RIGHT}, .turns = 12},
      {.device = "voltaro", .screen = 2, .keys = {}, .turns = 40},
      {.device = "voltaro", .screen = 3, .keys = {}, .turns = 12},
      {.device = "voltaro", .screen = 4, .keys = {KEY_KNOB1_RIGHT}, .turns = 3},
      {.device = "voltaro", .screen = 5, .keys = {KEY_KNOB1_RIGHT}, .turns = 12},
      {.device = "voltaro", .screen = 5, .keys = {KEY_FUN4, KEY_KNOB1_RIGHT, KEY_FUN2}, .turns = 4},
  };
  EXPECT_THAT(PicturesChangedBySecondRender(voltaro::kInstrument, requests), ::testing::IsEmpty());
}

}  // namespace
