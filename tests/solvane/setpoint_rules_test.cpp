/*
 * Tests the arithmetic behind the set-point keys and the gauges as plain functions, without a
 * screen. A move returns the new value, or nothing when the key is refused. A position or level
 * returns a number to draw by, and the cases with no span, no step or no reference show that such
 * settings do not end in a division by zero.
 */
#include "devices/solvane/setpoint_rules.h"

#include <gtest/gtest.h>

#include <optional>

#include "devices/solvane/cone_gauge.h"

using namespace solvane;

namespace {

TEST(SetPointRules, StepsRoundToTheStepAndStopOnlyAtTheLimits) {
  struct Case {
    int value;
    SetMove move;
    SetLimits limits;
    std::optional<int> expected;
  };
  const SetLimits usual{100, 450, 20};
  // Going up, 319 + 20 = 339 rounds to 340 and 449 + 20 = 469 to 460; going down, 305 lands on
  // 300, the next multiple of 20 below it.
  const Case cases[] = {
      {300, SetMove::kStepUp, usual, 320},
      {319, SetMove::kStepUp, usual, 340},
      {300, SetMove::kStepDown, usual, 280},
      {305, SetMove::kStepDown, usual, 300},
      {449, SetMove::kStepUp, usual, 460},  // the step is not clamped
      {450, SetMove::kStepUp, usual, std::nullopt},
      {100, SetMove::kStepDown, usual, std::nullopt},
      {101, SetMove::kStepDown, usual, 100},
      {449, SetMove::kOneUp, usual, 450},
      {450, SetMove::kOneUp, usual, std::nullopt},
      {101, SetMove::kOneDown, usual, 100},
      {100, SetMove::kOneDown, usual, std::nullopt},
      {300, SetMove::kStepUp, {100, 450, 50}, 350},
      {300, SetMove::kStepUp, {100, 450, 0}, std::nullopt},  // no step, no division by it
      {300, SetMove::kStepDown, {100, 450, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MovedSetPoint(c.value, c.move, c.limits), c.expected)
        << c.value << " move " << static_cast<int>(c.move) << " step " << c.limits.step;
  }
}

TEST(SetPointRules, MemoriesWalkWithinZeroToThree) {
  EXPECT_EQ(MovedPreset(0, SetMove::kOneUp), 1);
  // A step moves one memory, the same as a single move.
  EXPECT_EQ(MovedPreset(2, SetMove::kStepUp), 3);
  EXPECT_EQ(MovedPreset(3, SetMove::kOneUp), std::nullopt);
  EXPECT_EQ(MovedPreset(3, SetMove::kStepDown), 2);
  EXPECT_EQ(MovedPreset(0, SetMove::kOneDown), std::nullopt);
}

TEST(SetPointRules, PositionsNeedASpanBetweenTheLimits) {
  EXPECT_EQ(ScaledPosition(300, 100, 500, 234), 117);
  EXPECT_EQ(ScaledPosition(500, 100, 500, 240), 240);
  // -50 * 100 / 400 is -12.5, cut towards zero.
  EXPECT_EQ(ScaledPosition(50, 100, 500, 100), -12) << "below the minimum the caller decides";
  EXPECT_EQ(ScaledPosition(300, 200, 200, 234), 0) << "both limits at 200";
  EXPECT_EQ(ScaledPosition(300, 250, 200, 40), 0) << "a minimum above the maximum";
}

TEST(ConeGauge, LevelStaysOnTheCone) {
  EXPECT_EQ(ConeLevel(160, 320), 19);
  EXPECT_EQ(ConeLevel(320, 320), 37) << "full is capped at the top line";
  EXPECT_EQ(ConeLevel(900, 300), 37);
  EXPECT_EQ(ConeLevel(-40, 300), 0);
  EXPECT_EQ(ConeLevel(300, 0), 0) << "no reference";
}

}  // namespace
