// The power supply's screens against their reference pictures (see
// support/reference_picture.h for refreshing them on purpose).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devices/voltaro/voltaro_profile.h"
#include "platform/doubles/scripted_random.h"
#include "runtime/device_init.h"
#include "runtime/key_codes.h"
#include "runtime/records_reset.h"
#include "support/reference_picture.h"
#include "support/temp_dir.h"
#include "tools/render/device_render.h"

namespace {

const std::filesystem::path kReferences = std::filesystem::path(KORVANTIS_SOURCE_DIR) / "tests/voltaro/reference";

// Every run starts from the same simulated bench, whatever ran before.
void ResetBench() {
  ResetRecords(VoltaroProfile());
  DeviceInit();
}

// One picture to compare: the screen to open, the keys to press and the turns to run. The name
// selects the reference picture and also becomes the test's suffix, so it must be unique and hold
// only letters, digits and underscores, as GoogleTest demands.
struct Reference {
  const char* name;
  int screen;
  std::vector<int> keys;
  int turns;
};

class SupplyReference : public ::testing::TestWithParam<Reference> {
 protected:
  ScopedTempDir dir_;
  // GoogleTest builds a new fixture for each parameter, so the script starts again at 7 for each
  // picture.
  ScriptedRandom random_{{7, 42, 1234, 5}};
};

TEST_P(SupplyReference, ScreenLooksAsBefore) {
  const Reference& r = GetParam();
  ResetBench();
  InstallRandom(&random_);
  RgbImage picture;
  std::string error;
  const DeviceRenderRequest request{.device = "voltaro", .screen = r.screen, .keys = r.keys, .turns = r.turns};
  const bool rendered = RenderInstrument(voltaro::kInstrument, request, picture, error);
  // Uninstalled before the assertion, because a failing ASSERT_TRUE returns at once and would
  // leave a pointer to a destroyed fixture member.
  InstallRandom(nullptr);
  ASSERT_TRUE(rendered) << error;
  EXPECT_TRUE(MatchesReference(picture, kReferences, r.name));
}

// The keys lead to the state being pictured: presets_editing moves to row 1, starts editing and
// turns the voltage up one step.
INSTANTIATE_TEST_SUITE_P(
    Screens, SupplyReference,
    ::testing::Values(
        Reference{"standard", 0, {}, 12}, Reference{"car_mode", 1, {}, 12}, Reference{"curve", 2, {}, 40},
        Reference{"energy", 3, {}, 12},
        Reference{"presets_editing", 4, {KEY_KNOB1_RIGHT, KEY_FUN2, KEY_KNOB1_RIGHT}, 3},
        Reference{"digital", 5, {}, 12}, Reference{"menu_english", 5, {KEY_FUN4, KEY_KNOB2_RIGHT, KEY_FUN2}, 3},
        Reference{
            "standard_english_locked", 0, {KEY_FUN4, KEY_KNOB2_RIGHT, KEY_FUN1, KEY_KNOB2_PRESS, KEY_KNOB1_PRESS}, 12}),
    [](const ::testing::TestParamInfo<Reference>& param) { return std::string(param.param.name); });

}  // namespace
