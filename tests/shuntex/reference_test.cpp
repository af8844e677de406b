// The short killer's screens against their reference pictures (see
// support/reference_picture.h for refreshing them on purpose).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devices/shuntex/shuntex_profile.h"
#include "runtime/key_codes.h"
#include "runtime/records_reset.h"
#include "support/reference_picture.h"
#include "support/temp_dir.h"
#include "tools/render/device_render.h"

namespace {

const std::filesystem::path kReferences = std::filesystem::path(KORVANTIS_SOURCE_DIR) / "tests/shuntex/reference";

struct Reference {
  // Names both the reference picture and the test itself, so it has to be unique and, by
  // GoogleTest's rules, made of letters, digits and underscores only.
  const char* name;
  int screen;  // 0 the main screen, 1 the menu
  // Key codes handed to the renderer; an empty list shows the screen as it starts.
  std::vector<int> keys;
  int turns;
};

class ShuntexReference : public ::testing::TestWithParam<Reference> {
 protected:
  ScopedTempDir dir_;
};

TEST_P(ShuntexReference, ScreenLooksAsBefore) {
  const Reference& r = GetParam();
  // The cases can share one process, and one that switches to English would otherwise pass its
  // language on to the next picture.
  ResetRecords(ShuntexProfile());
  RgbImage picture;
  std::string error;
  const DeviceRenderRequest request{.device = "shuntex", .screen = r.screen, .keys = r.keys, .turns = r.turns};
  // Fatal, because comparing a picture that was never rendered would only hide the real error.
  ASSERT_TRUE(RenderInstrument(shuntex::kInstrument, request, picture, error)) << error;
  EXPECT_TRUE(MatchesReference(picture, kReferences, r.name));
}

// The English main screen comes from the menu's language row.
INSTANTIATE_TEST_SUITE_P(
    Screens, ShuntexReference,
    ::testing::Values(Reference{"main", 0, {}, 12}, Reference{"main_english", 1, {KEY_FUN3, KEY_FUN1_LONG}, 12},
                      Reference{"main_editing_current", 0, {KEY_FUN1, KEY_FUN3, KEY_FUN3}, 3},
                      Reference{"menu", 1, {KEY_FUN1, KEY_FUN1}, 12}, Reference{"menu_english", 1, {KEY_FUN3}, 12}),
    [](const ::testing::TestParamInfo<Reference>& param) { return std::string(param.param.name); });

}  // namespace
