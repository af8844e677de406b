/*
 * Runs scenario texts through RunScenarioFile and checks its three kinds of outcome: the exit
 * status, the report text and the pictures left on disk. Status 0 means that every expect held, 1
 * that one failed, and 2 that the scenario could not be read or understood. The fixture keeps
 * everything in one temporary folder, where each Run overwrites test.scenario and empties report_,
 * so checks on a report must come before the next Run. Snap reads only from the default `out`
 * folder; pictures sent elsewhere are opened by path.
 */
#include "tools/scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/apng_reader.h"
#include "support/temp_dir.h"
#include "tools/render/png_reader.h"
#include "tools/render/png_writer.h"

namespace {

// A file that cannot be opened gives an empty vector rather than an error, so two missing files
// would compare equal. Callers have to rule out emptiness themselves.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  // Writes the scenario into the test's folder and runs it with its
  // pictures in `out`; what it reported lands in report_.
  int Run(const std::string& text, const std::string& out = "out") {
    {
      // The inner block closes the stream, which flushes the text to disk before the runner opens
      // the file.
      std::ofstream file(dir_.path() / "test.scenario");
      file << text;
    }
    // Text from an earlier run would otherwise satisfy a later find().
    report_.str("");
    return RunScenarioFile((dir_.path() / "test.scenario").string(), (dir_.path() / out).string(), report_);
  }
  RgbImage Snap(const std::string& name) {
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed read goes on
    // with whatever `picture` holds. Callers that index pixels assert the width first.
    RgbImage picture;
    std::string error;
    EXPECT_TRUE(ReadPng((dir_.path() / "out" / name).string(), picture, error)) << error;
    return picture;
  }

  ScopedTempDir dir_;
  std::ostringstream report_;
};

TEST_F(ScenarioRunnerTest, ExitStatusSaysWhetherEveryExpectHeld) {
  // The Voltaro's standard screen draws black under its readings.
  EXPECT_EQ(Run("device voltaro\nwait 200\nsnap now.png\n"), 0) << report_.str();
  const RgbImage now = Snap("now.png");
  ASSERT_EQ(now.width, 480);
  // Rows lie one after another with three bytes a pixel: (10, 10) is pixel 10 * 480 + 10 = 4810,
  // so its red byte is at 14430.
  const std::uint8_t* p = &now.rgb[(10 * 480 + 10) * 3];
  const std::uint32_t colour = std::uint32_t{p[0]} << 16 | p[1] << 8 | p[2];
  // Exactly enough for '#', six hex digits and the terminating zero.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%06X", colour);

  const std::string held = std::string("device voltaro\nwait 200\nexpect pixel 10 10 ") + hex + "\n";
  EXPECT_EQ(Run(held), 0) << report_.str();
  EXPECT_EQ(report_.str(), "");

  // Picks a colour sure to differ from the one drawn, so the expect must fail.
  const std::string other = colour == 0x123456 ? "#654321" : "#123456";
  EXPECT_EQ(Run("device voltaro\nwait 200\nexpect pixel 10 10 " + other + "\nwait 20\nsnap after.png\n"), 1);
  EXPECT_NE(report_.str().find("test.scenario:3: pixel (10, 10) is " + std::string(hex) + ", not " + other),
            std::string::npos)
      << report_.str();
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "out" / "after.png")) << "the run goes on after a failure";

  EXPECT_EQ(Run("device voltaro\nwait 25\n"), 2);
  EXPECT_NE(report_.str().find("test.scenario:2: wait takes a multiple of 20"), std::string::npos) << report_.str();

  // The direct call below bypasses Run, which would have emptied the report.
  report_.str("");
  EXPECT_EQ(RunScenarioFile((dir_.path() / "missing.scenario").string(), "", report_), 2);
  EXPECT_NE(report_.str().find("cannot read"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, MatchesReportsTheDifferenceAndWritesPictures) {
  // Writing to "." puts ref.png beside test.scenario, where the bare name in the next scenario
  // finds it.
  ASSERT_EQ(Run("device shuntex\nwait 500\nsnap ref.png\n", "."), 0) << report_.str();
  EXPECT_EQ(Run("device shuntex\nwait 500\nexpect matches ref.png\n"), 0) << report_.str();

  // The same picture with a 3 x 2 patch changed.
  RgbImage changed;
  std::string error;
  ASSERT_TRUE(ReadPng((dir_.path() / "ref.png").string(), changed, error)) << error;
  // 3 * 2 = 6 changed pixels out of 320 * 240 = 76800, the two numbers the report must give.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) changed.Set(100 + x, 50 + y, 0x010203);
  ASSERT_TRUE(WritePng((dir_.path() / "changed.png").string(), changed));
  EXPECT_EQ(Run("device shuntex\nwait 500\nexpect matches changed.png\n"), 1);
  EXPECT_NE(report_.str().find("test.scenario:3: 6 of 76800 pixels differ from changed.png"), std::string::npos)
      << report_.str();
  const RgbImage diff = Snap("changed_diff.png");
  ASSERT_EQ(diff.width, 320);
  // Red byte of (100, 50), the top left corner of the changed patch.
  EXPECT_EQ(diff.rgb[(50 * 320 + 100) * 3], 0xFF);
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "out" / "changed_actual.png"));

  ASSERT_TRUE(WritePng((dir_.path() / "small.png").string(), RgbImage(10, 10, 0)));
  // Both expects fail and both are reported. An unreadable picture counts as a failed expect,
  // status 1, unlike an unreadable scenario.
  EXPECT_EQ(Run("device shuntex\nexpect matches small.png\nexpect matches none.png\n"), 1);
  EXPECT_NE(report_.str().find(":2: small.png is 10 x 10, the LCD 320 x 240"), std::string::npos) << report_.str();
  EXPECT_NE(report_.str().find(":3: cannot read"), std::string::npos) << report_.str();
}

// The same file gives the same pictures byte for byte, whatever ran before
// it in the same process.
TEST_F(ScenarioRunnerTest, SameFileSamePictures) {
  const std::string text =
      "device voltaro\n"
      "clock 23:59:58\n"
      "set usb1_out.milliamps 1500\n"
      "record run.png 1000\n"
      "press KNOB2_RIGHT\n"
      "hold FUN2 1200\n"
      "wait 2000\n"
      "snap end.png\n";
  ASSERT_EQ(Run(text, "first"), 0) << report_.str();
  // Another device with other settings runs in between, so any state it left behind would show up
  // in the second set of pictures.
  ASSERT_EQ(Run("device corvane\nset port_cells[0].milliamps 4000\nhold FUN1 1000\nwait 3000\n", "between"), 0);
  ASSERT_EQ(Run(text, "second"), 0) << report_.str();
  for (const char* name : {"run.png", "end.png"}) {
    const auto first = Bytes(dir_.path() / "first" / name);
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_EQ(first, Bytes(dir_.path() / "second" / name)) << name;
  }
}

// A recording plays the LCD at its simulated times for exactly its length,
// and time runs on past the last step until it has it.
TEST_F(ScenarioRunnerTest, RecordingHasTheSimulatedTimes) {
  // The recording starts at 100 ms and needs 2000 ms, but the steps end at 600 ms. The remaining
  // 1500 ms have to be simulated after the last step.
  ASSERT_EQ(Run("device voltaro\nwait 100\nrecord sweep.png 2000\nwait 500\nsnap half.png\n"), 0) << report_.str();
  const ApngPlayback playback = ReadApng(Bytes(dir_.path() / "out" / "sweep.png"));
  ASSERT_EQ(playback.error, "");
  ASSERT_GT(playback.frames.size(), 5u) << "the waveform moves every 100 ms";
  int total = 0;
  for (const ApngShownFrame& frame : playback.frames) {
    EXPECT_EQ(frame.delay_ms % 20, 0);
    total += frame.delay_ms;
  }
  EXPECT_EQ(total, 2000);
  // The frame shown at 500 ms into the recording is the snap taken then.
  int at = 0;
  const RgbImage half = Snap("half.png");
  for (const ApngShownFrame& frame : playback.frames) {
    // `at` is the time at which this frame appears. The strict comparison passes over a frame that
    // ends exactly at 500 ms and takes the one that begins there.
    if (at + frame.delay_ms > 500) {
      EXPECT_TRUE(frame.picture.rgb == half.rgb);
      break;
    }
    at += frame.delay_ms;
  }
}

}  // namespace
