// The task loop and the three screens: which one runs, their keys, their
// demonstration readings and the files their meters write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "clip_task_fixture.h"
#include "platform/doubles/scripted_random.h"
#include "runtime/device_status.h"
#include "runtime/sim_readings.h"
#include "support/contrast.h"

namespace {

class ClipScreens : public ClipTask {};

// Binary mode keeps the "\r\n" line ends as written, which the table test compares. A file that
// cannot be opened reads as an empty string, so the comparison fails there rather than here.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each value is set to something other than its start value before the task runs, so a start that
// left one alone would show. The protection limit is the exception that must survive.
TEST_F(ClipScreens, StartValues) {
  DeviceStatus.language = 0;
  DeviceStatus.screen_index = 2;
  DeviceStatus.clipora.background_color = 0x1234;
  DeviceStatus.clipora.protect_milliamps = 700;
  Start();
  EXPECT_EQ(DeviceStatus.language, 1);
  EXPECT_EQ(DeviceStatus.screen_index, 0);
  EXPECT_EQ(DeviceStatus.clipora.background_color, 0);
  EXPECT_EQ(DeviceStatus.clipora.protect_milliamps, 700) << "kept";
  EXPECT_TRUE(StandardShown());
}

// The curves' axis labels, red volts on the left and blue amps on the
// right, read on black at 4.5:1 or better.
TEST_F(ClipScreens, TheCurveLabelsReadOnBlack) {
  Start(0);
  for (const int y : {201, 218, 238, 258, 278, 295}) {
    EXPECT_GE(StrongestInkContrast(*this, 2, y, 12, 12, Rgb565ToSurface(0x0000)), 4.5) << "volts at " << y;
    EXPECT_GE(StrongestInkContrast(*this, 218, y, 20, 12, Rgb565ToSurface(0x0000)), 4.5) << "amps at " << y;
  }
}

// SelectRow counts presses from the row that is lit, not from the top. The menu reopens on the row
// it was left on, so row 5 is walked to once and each later visit needs only "MODI": 0 to 1, 1 to
// 2, then 2 back to 0.
TEST_F(ClipScreens, TheMenuChoosesTheScreen) {
  Start(0);
  OpenMenu();
  SelectRow(5);
  Modi();
  Quit();
  EXPECT_TRUE(SimpleShown());
  OpenMenu();
  Modi();
  Quit();
  EXPECT_TRUE(AnalogShown());
  OpenMenu();
  Modi();
  Quit();
  EXPECT_TRUE(StandardShown());
}

TEST_F(ClipScreens, AChoicePastTheThreeRunsNoScreen) {
  Start(5);
  EXPECT_TRUE(MenuShown()) << "straight to the menu";
  EXPECT_EQ(DeviceStatus.screen_index, 0) << "which shows it as the first and stores it back";
  Quit();
  EXPECT_TRUE(StandardShown());
}

TEST_F(ClipScreens, OnlyTheLongPressLeavesTheDigitScreens) {
  for (int screen : {1, 2}) {
    Start(screen);
    PressAll({KEY_FUN1, KEY_FUN2, KEY_FUN3, KEY_FUN2_LONG, KEY_FUN3_LONG});
    EXPECT_FALSE(MenuShown()) << screen;
    OpenMenu();
    EXPECT_TRUE(MenuShown()) << screen;
  }
}

TEST_F(ClipScreens, TheFirstKeyCyclesTheStatusIcons) {
  Start(0);
  const auto set0 = Area(110, 304, 110, 16);
  std::vector<std::uint16_t> sets;
  for (int i = 0; i < 3; ++i) {
    Press(KEY_FUN1);
    sets.push_back(DeviceStatus.clipora.icon_set);
  }
  // Three presses come back to set 0 and to the same pixels. The fourth press shows that the area
  // does change with the set; without it, icons that were never redrawn would pass too.
  EXPECT_EQ(sets, (std::vector<std::uint16_t>{1, 2, 0}));
  EXPECT_EQ(Area(110, 304, 110, 16), set0);
  Press(KEY_FUN1);
  EXPECT_NE(Area(110, 304, 110, 16), set0);

  DeviceStatus.clipora.icon_set = 9;
  Press(KEY_FUN1);
  EXPECT_EQ(DeviceStatus.clipora.icon_set, 1) << "an unknown set counts as the first";
}

// Each step adds 10 mA, and range 1 ends at 1280 mA. Step 128 shows 1280, so full scale itself is
// still reached; step 129 would be 1290 and gives 0 instead, then 10 and 20 follow.
TEST_F(ClipScreens, StandardSweepsTheCurrentAndWrapsPastFullScale) {
  DeviceStatus.clipora.meter_scale = 1;
  Start(0);
  std::vector<std::uint16_t> seen;
  for (int step = 1; step <= 131; ++step) {
    Tick(kit::kTick100ms);
    if (step >= 128) seen.push_back(SimReadings.clipora.clip_milliamps);
  }
  EXPECT_EQ(seen, (std::vector<std::uint16_t>{1280, 0, 10, 20}));
  EXPECT_EQ(SimReadings.clipora.clip_millivolts, 4000);
  EXPECT_EQ(SimReadings.clipora.clip_temp, 26);
}

TEST_F(ClipScreens, SimpleScreenCentresTheOneInItsCell) {
  Start(1);
  // "4.321V" from x 40: 4, point, 3, 2, then the 1 in the cell from 140.
  int first = 999;
  int last = -1;
  // Finds the leftmost and rightmost column with ink in the cell, x 140 to 167. An empty cell
  // leaves 999 and -1, which the ASSERT below catches. The margins on both sides may differ by 2
  // pixels at most: ink from 150 to 157 would leave 10 and 10.
  for (int y = 100; y < 130; ++y) {
    for (int x = 140; x < 168; ++x) {
      if (Is(x, y, 0x0000)) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  ASSERT_LE(first, last) << "the 1 is drawn";
  EXPECT_LE(std::abs((first - 140) - (167 - last)), 2) << "ink from " << first << " to " << last;
}

// Both screens take the voltage from the first scripted value and the current from the second, in
// integer division: 4234 mV on both, but 567 mA on the simple screen and 678 mA on the analog one.
// The scales differ, so mixing up the two screens' formulas would fail.
TEST_F(ClipScreens, DigitScreensStoreRandomReadings) {
  ScriptedRandom random({12345, 6789});
  InstallRandom(&random);
  Start(1);
  Step();
  EXPECT_EQ(SimReadings.clipora.clip_millivolts, 12345 / 10 + 3000);
  EXPECT_EQ(SimReadings.clipora.clip_milliamps, 6789 / 100 + 500);
  Start(2);
  Tick(kit::kTick100ms);
  EXPECT_EQ(SimReadings.clipora.clip_millivolts, 12345 / 10 + 3000);
  EXPECT_EQ(SimReadings.clipora.clip_milliamps, 6789 / 10);
  // The source is a local of this test, so it must be taken out before the test returns. The
  // checks above are EXPECTs, which do not return early.
  InstallRandom(nullptr);
}

// A find from the end limited to position 0 matches only at the very start of the file. The second
// table must be absent until the analog screen is entered, so a task that wrote both files at its
// start would fail.
TEST_F(ClipScreens, TheMetersWriteTheirTablesOnEntry) {
  Start(0);
  const std::string needle = ReadText(dir_.path() / "CliporaA1.txt");
  EXPECT_EQ(needle.rfind("static const unsigned char g_A1Pos1[][2] = {\r\n", 0), 0u);
  EXPECT_NE(needle.find("g_A1Pos3"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "AngleB.txt"));
  OpenMenu();
  SelectRow(5);
  Modi();
  Modi();
  Quit();
  ASSERT_TRUE(AnalogShown());
  const std::string meter = ReadText(dir_.path() / "AngleB.txt");
  EXPECT_EQ(meter.rfind("static const unsigned char g_BBPos1[][2] = {\r\n", 0), 0u);
  EXPECT_NE(meter.find("g_BBPos5"), std::string::npos);
}

// Five turns without a tick move nothing. Of the three ticks that follow, only the two of 100 ms
// add their 10 mA each, giving 20; the 200 ms flag is consumed without a step.
TEST_F(ClipScreens, TheMetersMoveOnTheTenthOfASecondOnly) {
  Start(0);
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(SimReadings.clipora.clip_milliamps, 0) << "turns without the tick";
  Tick(kit::kTick100ms);
  Tick(kit::kTick200ms);
  Tick(kit::kTick100ms);
  EXPECT_EQ(SimReadings.clipora.clip_milliamps, 20);
  EXPECT_EQ(DeviceStatus.tick_200ms, 0) << "taken and cleared all the same";
}

}  // namespace
