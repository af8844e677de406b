/*
 * Checks, for each registered instrument, that its declared readings and events are well formed
 * and that a change in a reading can be seen. The first test examines the declarations alone. The
 * second renders the same screen twice, with one reading at its minimum and then at its maximum,
 * and compares the pixels. That comparison means something only because the other readings, the
 * records and the random numbers are the same in both renders.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "devices/registry.h"
#include "platform/doubles/scripted_random.h"
#include "runtime/records_reset.h"
#include "runtime/sim_holds.h"
#include "runtime/sim_readings.h"
#include "tools/render/device_render.h"

namespace {

// Screens to look on for a reading: the start screen, then each one by number.
constexpr int kScreens[] = {-1, 0, 1, 2, 3, 4, 5};

// The varied reading is recognised by address, so the caller must pass an element of
// instrument.inputs() itself, as a copy would match nothing. The others get their midpoint: a
// range of 0 to 100 is held at 50.
void HoldAll(const Instrument& instrument, const SimInput& varied, std::int32_t value) {
  for (const SimInput& input : instrument.inputs()) {
    SimHold(input.field, &input == &varied ? value : (input.minimum + input.maximum) / 2);
  }
}

RgbImage Render(const Instrument& instrument, int screen) {
  // Fresh records and the same scripted numbers give each render the same start, so a difference
  // between two pictures comes from the held readings.
  ResetRecords(instrument.profile());
  ScriptedRandom random({7, 4200, 29000, 15000});
  InstallRandom(&random);
  RgbImage picture;
  std::string error;
  DeviceRenderRequest request;
  request.device = instrument.render_name;
  request.screen = screen;
  request.turns = 8;
  EXPECT_TRUE(RenderInstrument(instrument, request, picture, error)) << error;
  // The random source is a local object, so it must be uninstalled before this function returns.
  InstallRandom(nullptr);
  return picture;
}

// A name a scenario line can give as one word.
bool OneWord(const char* name) {
  const std::string text = name;
  return !text.empty() && text.find_first_of(" \t#") == std::string::npos;
}

class DeclaredInputsTest : public ::testing::TestWithParam<const Instrument*> {
 protected:
  void TearDown() override { SimReleaseAll(); }
};

TEST_P(DeclaredInputsTest, EachReadingIsAFieldOfTheReadingsWithASensibleRange) {
  const Instrument& instrument = *GetParam();
  ASSERT_FALSE(instrument.inputs().empty());
  const auto* first = reinterpret_cast<const char*>(&SimReadings);
  std::set<std::string> names;
  std::set<const void*> fields;
  for (const SimInput& input : instrument.inputs()) {
    SCOPED_TRACE(input.name);
    EXPECT_TRUE(names.insert(input.name).second) << "named twice";
    EXPECT_TRUE(OneWord(input.name));
    EXPECT_TRUE(fields.insert(input.field.address()).second) << "a field declared twice";
    const auto* at = static_cast<const char*>(input.field.address());
    EXPECT_TRUE(at >= first && at < first + sizeof SimReadings) << "not a reading";
    EXPECT_STRNE(input.english, "");
    EXPECT_STRNE(input.chinese, "");
    EXPECT_LT(input.minimum, input.maximum);
    EXPECT_GT(input.step, 0);
    EXPECT_LE(input.step, input.maximum - input.minimum);
    // The field holds both ends as they are.
    for (const std::int32_t end : {input.minimum, input.maximum}) {
      // A range wider than the field's own type would come back changed here.
      input.field.Store(end);
      EXPECT_EQ(input.field.Load(), end);
    }
  }
  std::set<std::string> event_names;
  for (const SimEvent& event : instrument.events()) {
    SCOPED_TRACE(event.english);
    EXPECT_TRUE(event_names.insert(event.name).second) << "named twice";
    EXPECT_TRUE(OneWord(event.name));
    EXPECT_STRNE(event.english, "");
    EXPECT_STRNE(event.chinese, "");
    EXPECT_NE(event.happen, nullptr);
  }
}

// Held at one end and then the other, with the instrument's other readings
// held in the middle of their ranges, each reading changes the picture of
// at least one of its screens.
TEST_P(DeclaredInputsTest, EachReadingReachesAScreen) {
  const Instrument& instrument = *GetParam();
  for (const SimInput& input : instrument.inputs()) {
    bool shown = false;
    for (int screen : kScreens) {
      HoldAll(instrument, input, input.minimum);
      const RgbImage low = Render(instrument, screen);
      HoldAll(instrument, input, input.maximum);
      const RgbImage high = Render(instrument, screen);
      // One differing pixel on one screen is enough, and the remaining screens are then skipped.
      if (low.rgb != high.rgb) {
        shown = true;
        break;
      }
    }
    EXPECT_TRUE(shown) << instrument.render_name << " never shows " << input.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, DeclaredInputsTest, ::testing::ValuesIn(Instruments()),
                         [](const ::testing::TestParamInfo<const Instrument*>& p) {
                           // GoogleTest builds the test name from this, so render names must be
                           // unique and hold only letters, digits and underscores.
                           return std::string(p.param->render_name);
                         });

}  // namespace
