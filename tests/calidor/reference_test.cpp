// The station's screens against their reference pictures (see
// support/reference_picture.h for refreshing them on purpose).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devices/calidor/calidor_profile.h"
#include "runtime/key_codes.h"
#include "runtime/records_reset.h"
#include "support/reference_picture.h"
#include "support/temp_dir.h"
#include "tools/render/device_render.h"

namespace {

const std::filesystem::path kReferences = std::filesystem::path(KORVANTIS_SOURCE_DIR) / "tests/calidor/reference";

struct Reference {
  const char* name;
  int screen;
  std::vector<int> keys;
  int turns;
};

class CalidorReference : public ::testing::TestWithParam<Reference> {
 protected:
  ScopedTempDir dir_;
};

TEST_P(CalidorReference, ScreenLooksAsBefore) {
  const Reference& r = GetParam();
  ResetRecords(CalidorProfile());
  RgbImage picture;
  std::string error;
  const DeviceRenderRequest request{.device = "calidor", .screen = r.screen, .keys = r.keys, .turns = r.turns};
  ASSERT_TRUE(RenderInstrument(calidor::kInstrument, request, picture, error)) << error;
  EXPECT_TRUE(MatchesReference(picture, kReferences, r.name));
}

// Menu, INC on the language row, Quit: the screen in English.
const std::vector<int> kEnglish = {KEY_FUN4, KEY_FUN4, KEY_FUN1};

// The access code 18 and 36 dialled in and taken, the external adjust value
// raised by 2, and Save.
std::vector<int> UnlockAndSave() {
  std::vector<int> keys(18, KEY_KNOB1_RIGHT);
  keys.insert(keys.end(), 64, KEY_KNOB2_LEFT);
  keys.insert(keys.end(), {KEY_KNOB1_PRESS, KEY_KNOB2_RIGHT, KEY_KNOB2_RIGHT, KEY_FUN1});
  return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CalidorReference,
    ::testing::Values(Reference{"standard", 0, {}, 60},
                      Reference{"standard_english_locked", 0, {KEY_FUN4, KEY_FUN4, KEY_FUN1, KEY_KNOB1_LONG}, 60},
                      Reference{"simple_english", 1, kEnglish, 60}, Reference{"curve", 2, {}, 80},
                      Reference{"menu_english", 0, {KEY_FUN4, KEY_FUN4, KEY_FUN2, KEY_FUN2}, 4},
                      Reference{"power_off", 3, {}, 30}, Reference{"factory_saved", 4, UnlockAndSave(), 90}),
    [](const ::testing::TestParamInfo<Reference>& param) { return std::string(param.param.name); });

}  // namespace
