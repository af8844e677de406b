#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/key_codes.h"
#include "tools/scenario/scenario_parser.h"

namespace {

// A hold as a page gives it: the hold code every 500 ms while the key is
// down, then the click as it is let go; the page's own keys decide which
// codes those are.
TEST(HoldPresses, FollowThePageKeys) {
  struct Case {
    const char* device;
    const char* key;
    int ms;
    std::vector<TimedKey> presses;
  };
  // clang-format off
  const Case cases[] = {
      // Fun2 held 1.2 s: 5, 5, 4.
      {"voltaro", "FUN2", 1200, {{500, KEY_FUN2_LONG}, {1000, KEY_FUN2_LONG}, {1200, KEY_FUN2}}},
      // Knob 1 held 1.6 s: 20, 20, 20 and 19 on release.
      {"voltaro", "KNOB1_PRESS", 1600, {{500, KEY_KNOB1_LONG}, {1000, KEY_KNOB1_LONG}, {1500, KEY_KNOB1_LONG}, {1600, KEY_KNOB1_PRESS}}},
      // An arc repeats its own click, and a repeat that falls on the release still comes.
      {"voltaro", "KNOB1_LEFT", 1000, {{500, KEY_KNOB1_LEFT}, {1000, KEY_KNOB1_LEFT}, {1000, KEY_KNOB1_LEFT}}},
      // Let go before the first repeat: the click alone.
      {"voltaro", "FUN1", 480, {{480, KEY_FUN1}}},
      {"voltaro", "FUN1", 500, {{500, KEY_FUN1_LONG}, {500, KEY_FUN1}}},
      // The hot-air page has no hold codes: one code, on release.
      {"calidor", "FUN1", 2000, {{2000, KEY_FUN1}}},
      // Single-knob pages: the face holds, the arcs do not.
      {"shuntex", "FUN1", 1100, {{500, KEY_FUN1_LONG}, {1000, KEY_FUN1_LONG}, {1100, KEY_FUN1}}},
      {"corvane", "FUN3", 1100, {{1100, KEY_FUN3}}},
      // The clip's hold opens its menu in place of the click: one code, then nothing.
      {"clipora", "FUN1", 1600, {{500, KEY_FUN1_LONG}}},
      {"clipora", "FUN1", 300, {{300, KEY_FUN1}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string text = std::string("device ") + c.device + "\nhold " + c.key + " " + std::to_string(c.ms) + "\n";
    SCOPED_TRACE(text);
    ScenarioError error;
    const auto scenario = ParseScenario(text, error);
    ASSERT_TRUE(scenario) << error.message;
    EXPECT_EQ(scenario->steps.at(0).presses, c.presses);
  }
}

}  // namespace
