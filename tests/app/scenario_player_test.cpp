// A scenario played on a live page: readings held, keys posted at their
// times, each key shown down while it is.
#include "pages/scenario_player.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/qt_app.h"
#include "runtime/key_codes.h"
#include "runtime/key_queue.h"
#include "runtime/sim_holds.h"
#include "runtime/sim_readings.h"
#include "tools/scenario/scenario_parser.h"

namespace {

TEST(ScenarioPlayer, PostsTheKeysAndShowsThemPressed) {
  TestApp();
  // The queue is shared by the whole program, so codes left by an earlier test would be popped
  // below as if this player had posted them.
  KeyQueueReset();
  ScenarioError error;
  auto scenario = ParseScenario(
      "device voltaro\n"
      "set main_out.millivolts 12340\n"
      "press KNOB2_RIGHT\n"
      "hold FUN2 520\n"
      "snap ignored.png\n",
      error);
  ASSERT_TRUE(scenario) << error.message;
  std::vector<std::pair<int, bool>> shown;
  std::vector<std::uint8_t> queued_while_shown;
  CScenarioPlayer player(
      std::move(*scenario),
      [&](std::uint8_t code, bool down) {
        shown.emplace_back(code, down);
        // What the queue holds when a key comes up: the codes it posted.
        if (!down) {
          while (const std::uint8_t queued = KeyQueuePop()) queued_while_shown.push_back(queued);
        }
      },
      nullptr);
  bool finished = false;
  // Connected before Start, so the signal cannot be missed however early it comes.
  QObject::connect(&player, &CScenarioPlayer::finished, [&] { finished = true; });
  player.Start();
  // No event loop has run since Start, so the set line must take effect inside that call.
  EXPECT_TRUE(SimIsHeld(SimReadings.main_out.millivolts));
  EXPECT_EVENTUALLY(finished);
  EXPECT_FALSE(player.playing());
  const std::vector<std::pair<int, bool>> expected_shown = {
      {KEY_KNOB2_RIGHT, true}, {KEY_KNOB2_RIGHT, false}, {KEY_FUN2, true}, {KEY_FUN2, false}};
  EXPECT_EQ(shown, expected_shown);
  // The callback empties the queue at each key up, so a code counts only if it was posted before
  // that call. The press leaves one code; the 520 ms hold leaves the long code first, then the
  // plain one.
  EXPECT_EQ(queued_while_shown, (std::vector<std::uint8_t>{KEY_KNOB2_RIGHT, KEY_FUN2_LONG, KEY_FUN2}));
  // The hold on the reading is global and would outlive the player into later tests.
  SimReleaseAll();
}

TEST(ScenarioPlayer, StopBringsAHeldKeyUp) {
  TestApp();
  KeyQueueReset();
  ScenarioError error;
  // A minute is far longer than the test runs, so only Stop can bring the key up.
  auto scenario = ParseScenario("device voltaro\nhold FUN1 60000\n", error);
  ASSERT_TRUE(scenario) << error.message;
  std::vector<std::pair<int, bool>> shown;
  CScenarioPlayer player(
      std::move(*scenario), [&](std::uint8_t code, bool down) { shown.emplace_back(code, down); }, nullptr);
  player.Start();
  ASSERT_TRUE(player.playing());
  player.Stop();
  EXPECT_FALSE(player.playing());
  const std::vector<std::pair<int, bool>> expected_shown = {{KEY_FUN1, true}, {KEY_FUN1, false}};
  EXPECT_EQ(shown, expected_shown);
}

}  // namespace
