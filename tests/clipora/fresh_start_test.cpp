// A picture of a screen does not depend on what the task drew before it.
#include "support/fresh_start.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devices/clipora/clipora_profile.h"
#include "runtime/key_codes.h"

namespace {

TEST(ClipFreshStart, EveryScreenLooksTheSameRenderedAgainAfterTheOthers) {
  // The long press opens the menu, "ITEM" moves its row.
  const DeviceRenderRequest requests[] = {
      {.device = "clipora", .screen = 0, .keys = {}, .turns = 60},
      {.device = "clipora", .screen = 1, .keys = {}, .turns = 3},
      {.device = "clipora", .screen = 2, .keys = {}, .turns = 12},
      {.device = "clipora", .screen = 0, .keys = {KEY_FUN1_LONG, KEY_FUN2, KEY_FUN2}, .turns = 4},
  };
  EXPECT_THAT(PicturesChangedBySecondRender(clipora::kInstrument, requests), ::testing::IsEmpty());
}

}  // namespace
