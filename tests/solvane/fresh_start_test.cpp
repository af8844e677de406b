// A picture of a screen does not depend on what the task drew before it.
#include "support/fresh_start.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devices/solvane/solvane_profile.h"
#include "runtime/key_codes.h"

namespace {

TEST(StationFreshStart, EveryScreenLooksTheSameRenderedAgainAfterTheOthers) {
  // Keys 3 and 5 move the set points, key 1 opens the menu, key 4 moves its row.
  const DeviceRenderRequest requests[] = {
      {.device = "solvane", .screen = 0, .keys = {KEY_FUN3, KEY_FUN3}, .turns = 12},
      {.device = "solvane", .screen = 1, .keys = {KEY_FUN3}, .turns = 12},
      {.device = "solvane", .screen = 2, .keys = {KEY_FUN5}, .turns = 12},
      {.device = "solvane", .screen = 3, .keys = {KEY_FUN5}, .turns = 12},
      {.device = "solvane", .screen = 4, .keys = {KEY_FUN3}, .turns = 12},
      {.device = "solvane", .screen = 5, .keys = {}, .turns = 40},
      {.device = "solvane", .screen = 0, .keys = {KEY_FUN1, KEY_FUN4, KEY_FUN4}, .turns = 12},
  };
  EXPECT_THAT(PicturesChangedBySecondRender(solvane::kInstrument, requests), ::testing::IsEmpty());
}

}  // namespace
