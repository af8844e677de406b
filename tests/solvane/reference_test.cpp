/*
 * Renders screens and compares them with the stored pictures under tests/solvane/reference. The
 * first test goes through the render tool with a screen number and keys. The second drives the
 * station task itself, because the screensaver takes its logo's target and colour from the random
 * source, which has to be fixed before the screensaver starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devices/solvane/solvane_profile.h"
#include "platform/random_source.h"
#include "runtime/key_codes.h"
#include "station_fixture.h"
#include "support/reference_picture.h"
#include "tools/render/device_render.h"
#include "tools/render/lcd_picture.h"

namespace {

std::filesystem::path References() { return std::filesystem::path(KORVANTIS_SOURCE_DIR) / "tests/solvane/reference"; }

TEST(StationPictures, ReferenceScreensLookAsBefore) {
  struct Case {
    const char* name;
    int screen;
    std::vector<int> keys;
  };
  // Chinese from the start; key 1 opens the menu, where key 5 on the first
  // row switches to English.
  const Case cases[] = {
      {"standart", 0, {}},
      {"simple_english", 1, {KEY_FUN1, KEY_FUN5, KEY_FUN1}},
      {"arc_meter", 3, {}},
      {"menu_second_page", 4, {KEY_FUN1, KEY_FUN4, KEY_FUN4, KEY_FUN4, KEY_FUN4, KEY_FUN4, KEY_FUN4, KEY_FUN4}},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    // The records are shared by the cases, so they are reset for each one; otherwise the English
    // chosen in the second case could show in the third.
    ResetRecords(SolvaneProfile());
    RgbImage picture;
    std::string error;
    const DeviceRenderRequest request{.device = "solvane", .screen = c.screen, .keys = c.keys, .turns = 12};
    ASSERT_TRUE(RenderInstrument(solvane::kInstrument, request, picture, error)) << error;
    EXPECT_TRUE(MatchesReference(picture, References(), c.name));
  }
}

// Every number the same: the logo's target, and its colour.
class FixedRandom final : public RandomSource {
 public:
  int Next() override { return 0x7BEF; }
};

class ScreensaverPicture : public StationTask {
 protected:
  void TearDown() override {
    StationTask::TearDown();
    InstallRandom(nullptr);
  }
};

TEST_F(ScreensaverPicture, LooksAsBefore) {
  FixedRandom random;
  InstallRandom(&random);
  Start(kSimple);
  // One second tick takes the countdown to 0 and starts the screensaver; twelve 200 ms ticks then
  // move the logo away from its start.
  readings().idle_countdown = 1;
  Tick(kit::kTickSecond);
  for (int i = 0; i < 12; ++i) Tick(kit::kTick200ms);
  EXPECT_TRUE(MatchesReference(LcdPicture(lcd_, 1), References(), "screensaver"));
}

}  // namespace
