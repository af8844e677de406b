// Whole screens against reference pictures, to catch an accidental change
// anywhere on them. A mismatch leaves <name>_actual.png beside the reference
// for a person to compare. After a change on purpose, refresh them with
//
//   KORVANTIS_UPDATE_REFERENCES=1 build/default/tests/voltaro/korvantis_voltaro_tests
//       --gtest_filter='*SupplyReference*'   (one command line)
//
// and look at every picture before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "devices/voltaro/supply_menu_model.h"
#include "platform/doubles/scripted_random.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/sim_readings.h"
#include "support/temp_dir.h"
#include "tools/render/device_render.h"
#include "tools/render/png_writer.h"

namespace {

const std::filesystem::path kReferences = std::filesystem::path(KORVANTIS_SOURCE_DIR) / "tests/voltaro/reference";

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every run starts from the same simulated bench, whatever ran before.
void ResetBench() {
  DeviceInit();
  SimReadings.sim_ms = 0;
  SimReadings.wave_angle = 0;
  DeviceStatusRecord& s = DeviceStatus;
  s.clock_hour = 0;
  s.clock_minute = 0;
  s.clock_second = 0;
  s.second_changed = 0;
  s.tick_100ms = 0;
  s.lcd_brightness = 0;
  s.lcd_sleep = 0;
  s.voltaro.supply_adjust_sel = 0;
  s.voltaro.supply_usb_set_mv = 0;
  MenuState = SupplyMenuState{};
}

struct Reference {
  const char* name;
  int screen;
  std::vector<int> keys;
  int turns;
};

class SupplyReference : public ::testing::TestWithParam<Reference> {
 protected:
  ScopedTempDir dir_;
  ScriptedRandom random_{{7, 42, 1234, 5}};
};

TEST_P(SupplyReference, ScreenLooksAsBefore) {
  const Reference& r = GetParam();
  ResetBench();
  InstallRandom(&random_);
  RgbImage picture;
  std::string error;
  const bool rendered = RenderDevice({.device = "voltaro", .screen = r.screen, .keys = r.keys, .turns = r.turns},
                                     picture, error);
  InstallRandom(nullptr);
  ASSERT_TRUE(rendered) << error;
  const std::vector<std::uint8_t> png = EncodePng(picture);
  const std::filesystem::path reference = kReferences / (std::string(r.name) + ".png");
  if (std::getenv("KORVANTIS_UPDATE_REFERENCES") != nullptr) {
    ASSERT_TRUE(WritePng(reference.string(), picture));
    return;
  }
  if (png != ReadBytes(reference)) {
    const std::filesystem::path actual = kReferences / (std::string(r.name) + "_actual.png");
    WritePng(actual.string(), picture);
    FAIL() << r.name << " differs from " << reference << "; see " << actual;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SupplyReference,
    ::testing::Values(Reference{"standard", 0, {}, 12}, Reference{"car_mode", 1, {}, 12},
                      Reference{"curve", 2, {}, 40}, Reference{"energy", 3, {}, 12},
                      Reference{"presets_editing", 4, {KEY_KNOB1_RIGHT, KEY_FUN2, KEY_KNOB1_RIGHT}, 3},
                      Reference{"digital", 5, {}, 12},
                      Reference{"menu_english", 5, {KEY_FUN4, KEY_KNOB2_RIGHT, KEY_FUN2}, 3},
                      Reference{"standard_english_locked", 0,
                                {KEY_FUN4, KEY_KNOB2_RIGHT, KEY_FUN1, KEY_KNOB2_PRESS, KEY_KNOB1_PRESS}, 12}),
    [](const ::testing::TestParamInfo<Reference>& param) { return std::string(param.param.name); });

}  // namespace
