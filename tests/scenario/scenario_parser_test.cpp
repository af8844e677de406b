/*
 * Checks that a scenario text becomes a Scenario with its settings and steps, or else an error
 * with a line number and a message. Device, language, clock and screen fill fields of the scenario
 * itself, while the lines that run become entries in steps, in the order written. ParseScenario
 * returns an empty result on a fault and describes it in the ScenarioError passed in, so the tests
 * check the result before they look inside it.
 */
#include "tools/scenario/scenario_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "devices/registry.h"
#include "runtime/key_codes.h"

namespace {

using Kind = ScenarioStep::Kind;

TEST(ScenarioParser, ReadsEveryStepWithItsLine) {
  const char* text =
      "# a whole scenario\n"
      "device calidor               # the instrument\n"
      "language en\n"
      "clock 23:59:58\n"
      "screen 2\n"
      "\n"
      "set air_temp 350\n"
      "release air_temp\n"
      "event handle-lifted\n"
      "press KNOB2_RIGHT\n"
      "press 24\n"
      "hold FUN2 1200\n"
      "wait 3000\n"
      "snap standard.png\n"
      "record sweep.png 2000\n"
      "expect pixel 300 120 #F80000 # red\n"
      "expect matches ref.png\n";
  ScenarioError error;
  const auto scenario = ParseScenario(text, error);
  ASSERT_TRUE(scenario) << error.line << ": " << error.message;
  EXPECT_EQ(scenario->instrument, FindInstrument("calidor"));
  EXPECT_EQ(scenario->language, 0);
  // 23:59:58 as seconds since midnight, 86398.
  EXPECT_EQ(scenario->clock_seconds, 23 * 3600 + 59 * 60 + 58);
  EXPECT_EQ(scenario->screen, 2);
  // Only the lines from set onward count as steps; this also guards the indexing below.
  ASSERT_EQ(scenario->steps.size(), 11u);
  const auto& s = scenario->steps;
  EXPECT_EQ(s[0].kind, Kind::kSet);
  EXPECT_STREQ(s[0].input->name, "air_temp");
  EXPECT_EQ(s[0].value, 350);
  EXPECT_EQ(s[0].line, 7);
  EXPECT_EQ(s[1].kind, Kind::kRelease);
  // Both steps point to the same entry for the reading, so a release can be matched to its set by
  // pointer.
  EXPECT_EQ(s[1].input, s[0].input);
  EXPECT_EQ(s[2].kind, Kind::kEvent);
  EXPECT_STREQ(s[2].event->name, "handle-lifted");
  EXPECT_EQ(s[3].code, KEY_KNOB2_RIGHT);
  // A key may be written by name or as its number; 24 and KNOB2_RIGHT give the same code.
  EXPECT_EQ(s[4].code, KEY_KNOB2_RIGHT);
  EXPECT_EQ(s[5].kind, Kind::kHold);
  EXPECT_EQ(s[5].ms, 1200);
  EXPECT_EQ(s[6].ms, 3000);
  EXPECT_EQ(s[7].path, "standard.png");
  EXPECT_EQ(s[8].path, "sweep.png");
  EXPECT_EQ(s[8].ms, 2000);
  EXPECT_EQ(s[9].kind, Kind::kExpectPixel);
  EXPECT_EQ(s[9].x, 300);
  EXPECT_EQ(s[9].y, 120);
  // The line has two words starting with #: the first, where a colour is due, is the colour, and
  // the second opens the comment.
  EXPECT_EQ(s[9].colour, 0xF80000u);
  EXPECT_EQ(s[10].kind, Kind::kExpectMatches);
  EXPECT_EQ(s[10].path, "ref.png");
  EXPECT_EQ(s[10].line, 17);
}

// Many cases sit just past a limit, so that one rule alone can reject them. 600020 is a multiple
// of 20 and fails only as too long; 1210 is in range and fails only as no multiple of 20. Pixel x
// 480 is the first column outside a 480-wide LCD, since columns run from 0 to 479. A number too
// long for any integer type gets the same message as one out of range. FUN7 is no key name at all,
// while FUN5 is a name that voltaro does not post.
TEST(ScenarioParser, NamesTheLineAndTheFault) {
  struct Case {
    const char* text;
    // Counted from 1; 0 stands for a text with no device step, where no single line is at fault.
    int line;
    // Compared as a substring, so the lists of devices, readings or events in a message can grow
    // without breaking the case, as long as the quoted beginning stays.
    const char* message;  // a part of it
  };
  // clang-format off
  const Case cases[] = {
      {"", 0, "no device step"},
      {"# only a comment\n", 0, "no device step"},
      {"wait 20\n", 1, "the first step names the instrument"},
      {"device toaster\n", 1, "unknown device \"toaster\"; known: voltaro"},
      {"device voltaro\ndevice voltaro\n", 2, "device comes once"},
      {"device voltaro extra\n", 1, "too many words; write: device NAME"},
      {"device voltaro\njump 3\n", 2, "unknown step \"jump\""},
      {"device voltaro\nlanguage de\n", 2, "language is en or zh"},
      {"device voltaro\nclock 24:00:00\n", 2, "clock takes a time of day as HH:MM:SS"},
      {"device voltaro\nscreen -1\n", 2, "screen takes a number 0 to 65535"},
      {"device voltaro\nwait 20\nlanguage en\n", 3, "language comes before the first step that runs"},
      {"device voltaro\nset main_out.volts 5\n", 2, "voltaro has no reading \"main_out.volts\"; its readings: main_out.millivolts"},
      {"device voltaro\nset main_out.millivolts 40000\n", 2, "main_out.millivolts takes 0 to 30000 mV, not 40000"},
      {"device voltaro\nset main_out.millivolts -1\n", 2, "takes 0 to 30000 mV, not -1"},
      {"device clipora\nset clip_temp -21\n", 2, "clip_temp takes -20 to 99"},
      {"device voltaro\nset main_out.millivolts 12.5\n", 2, "set takes a whole number"},
      {"device voltaro\nset main_out.millivolts\n", 2, "too few words; write: set READING VALUE"},
      {"device voltaro\nrelease usb3_out.milliamps\n", 2, "has no reading \"usb3_out.milliamps\""},
      {"device voltaro\nevent handle-lifted\n", 2, "voltaro has no events"},
      {"device calidor\nevent handle-dropped\n", 2, "calidor has no event \"handle-dropped\"; its events: handle-in-stand"},
      {"device voltaro\npress FUN7\n", 2, "no key is named \"FUN7\""},
      {"device voltaro\npress KEY_FUN1\n", 2, "no key is named \"KEY_FUN1\""},
      {"device voltaro\npress 256\n", 2, "a key code is 1 to 255"},
      {"device voltaro\npress 0\n", 2, "a key code is 1 to 255"},
      {"device voltaro\nhold FUN5 1000\n", 2, "no key or knob of voltaro posts FUN5"},
      {"device voltaro\nhold FUN2 1210\n", 2, "hold takes a multiple of 20 ms"},
      {"device voltaro\nhold FUN2\n", 2, "too few words; write: hold KEY MS"},
      {"device voltaro\nwait 30\n", 2, "wait takes a multiple of 20 ms (the simulation's tick), not 30"},
      {"device voltaro\nwait 0\n", 2, "wait takes 20 to"},
      {"device voltaro\nwait soon\n", 2, "wait takes 20 to"},
      {"device voltaro\nwait 99999999999999999999\n", 2, "wait takes 20 to"},
      {"device voltaro\nrecord a.png 600020\n", 2, "record takes 20 to 600000 ms"},
      {"device voltaro\nsnap\n", 2, "write: snap FILE.png"},
      {"device voltaro\nexpect colour 1 2\n", 2, "expect takes pixel or matches"},
      {"device voltaro\nexpect pixel 480 0 #000000\n", 2, "pixel (480, 0) lies outside the 480 x 320 LCD"},
      {"device corvane\nexpect pixel 0 240 #000000\n", 2, "lies outside the 320 x 240 LCD"},
      {"device voltaro\nexpect pixel 1 2 red\n", 2, "a colour as #RRGGBB, not \"red\""},
      {"device voltaro\nexpect pixel 1 2 # no colour\n", 2, "too few words; write: expect pixel X Y #RRGGBB"},
      {"device voltaro\nexpect pixel 1 2 #12345G\n", 2, "a colour as #RRGGBB"},
      {"device voltaro\nexpect matches\n", 2, "write: expect matches FILE.png"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new error for each case, so a message left from the case before cannot make this one pass.
    ScenarioError error;
    EXPECT_FALSE(ParseScenario(c.text, error));
    // The line is checked as well as the message: in the late language case it must be 3, where
    // the setting stands, and not the wait before it.
    EXPECT_EQ(error.line, c.line);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
}

// Windows line ends, tabs and comments at the start, the end or alone.
TEST(ScenarioParser, TakesLooseLayout) {
  ScenarioError error;
  // The third line fails because its second word is read as 40#not, which is no number. The
  // carriage returns and the tab between device and shuntex cause no error, or the fault would be
  // reported on an earlier line.
  const auto scenario = ParseScenario("\t# start\r\n  device\tshuntex  \r\nwait 40#not a comment\r\n", error);
  EXPECT_FALSE(scenario);
  EXPECT_EQ(error.line, 3) << "a # inside a word is part of it";
  // The same text with a space before the #, which now starts a word and so opens a comment, even
  // with no space after it.
  const auto loose = ParseScenario("\t# start\r\n  device\tshuntex  \r\n\twait 40 #a comment\r\n", error);
  ASSERT_TRUE(loose) << error.message;
  // The device line and the comment line add no step, so the wait is the only one.
  ASSERT_EQ(loose->steps.size(), 1u);
  EXPECT_EQ(loose->steps[0].ms, 40);
}

}  // namespace
