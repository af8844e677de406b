// The power clip's screens against their reference pictures (see
// support/reference_picture.h for refreshing them on purpose).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devices/clipora/clipora_profile.h"
#include "platform/doubles/scripted_random.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/records_reset.h"
#include "support/reference_picture.h"
#include "support/temp_dir.h"
#include "tools/render/device_render.h"

namespace {

// The reference pictures live in the source tree, found through a path fixed at build time, so the
// test does not depend on the directory it is started from.
const std::filesystem::path kReferences = std::filesystem::path(KORVANTIS_SOURCE_DIR) / "tests/clipora/reference";

// One picture to check. The name finds the reference picture and also becomes the test case's
// name, so it must be unique and hold only letters, digits and underscores.
struct Reference {
  const char* name;
  int screen;
  std::vector<int> keys;
  int turns;
};

class ClipReference : public ::testing::TestWithParam<Reference> {
 protected:
  ScopedTempDir dir_;
  // Scripted values in place of chance, so that readings drawn from random numbers cannot change a
  // picture between runs.
  ScriptedRandom random_{{7, 4200, 29000, 15000}};
};

TEST_P(ClipReference, ScreenLooksAsBefore) {
  const Reference& r = GetParam();
  // DeviceStatus is global and outlives a test, so each case starts from reset records and then
  // fixes the settings it depends on.
  ResetRecords(CliporaProfile());
  DeviceStatus.beep_on = 1;
  DeviceStatus.box_number = 9;
  DeviceStatus.lcd_brightness = 80;
  DeviceStatus.clipora.protect_milliamps = 2500;
  InstallRandom(&random_);
  RgbImage picture;
  std::string error;
  const bool rendered =
      RenderInstrument(clipora::kInstrument,
                       {.device = "clipora", .screen = r.screen, .keys = r.keys, .turns = r.turns}, picture, error);
  // Taken out before the ASSERT: a failed one returns at once and would leave the global pointing
  // at a member of a destroyed fixture.
  InstallRandom(nullptr);
  ASSERT_TRUE(rendered) << error;
  EXPECT_TRUE(MatchesReference(picture, kReferences, r.name));
}

constexpr int kLong = KEY_FUN1_LONG;
constexpr int kItem = KEY_FUN2;
constexpr int kModi = KEY_FUN3;

// In the last case the long press opens the menu, "MODI" on the first row turns it to English,
// four "ITEM" presses reach row 4, three "MODI" presses step the range from the first to 320 mA,
// and the first key quits to the screen for 60 turns.
INSTANTIATE_TEST_SUITE_P(
    Screens, ClipReference,
    ::testing::Values(Reference{"standart", 0, {}, 150}, Reference{"simple", 1, {}, 3},
                      Reference{"analog_meter", 2, {}, 3},
                      Reference{"menu_chinese", 0, {kLong, kItem, kItem, kItem, kItem, kModi, kItem, kItem}, 8},
                      Reference{"menu_english", 0, {kLong, kModi, kItem, kItem}, 4},
                      Reference{"standart_english_320ma",
                                0,
                                {kLong, kModi, kItem, kItem, kItem, kItem, kModi, kModi, kModi, KEY_FUN1},
                                60}),
    [](const ::testing::TestParamInfo<Reference>& param) { return std::string(param.param.name); });

}  // namespace
