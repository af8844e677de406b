/*
 * Reads a scenario text line by line into a Scenario, checking each step against the instrument as
 * it goes, and stops at the first error with its line and message. Parse splits a line into words,
 * drops the comment and hands the rest to Step, which picks a handler by the first word. A handler
 * fills the shared step_ and ends in Add, which appends it, or in Fail. The device step has to
 * come first, since later checks need the instrument's readings, events, keys and LCD size; start
 * values must precede the steps that run it.
 */
#include "tools/scenario/scenario_parser.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "devices/registry.h"
#include "tools/render/time_of_day.h"
#include "tools/scenario/key_names.h"

namespace {

constexpr std::int64_t kLongestWaitMs = 24LL * 3600 * 1000;
constexpr std::int64_t kLongestRecordMs = 10LL * 60 * 1000;
constexpr std::int64_t kHighestKeyCode = 255;

using Words = std::vector<std::string_view>;

// Counting \r as a space lets lines that end in \r\n parse like the others; \n is absent because
// Parse has already cut the text there.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// The words are views into the line, not copies, so they hold only as long as the scenario text
// does.
Words SplitWords(std::string_view line) {
  Words words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsSpace(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !IsSpace(line[at])) ++at;
    // Blanks at the end of a line leave an empty stretch, which must not become a word:
    // DropComment calls front() on each one.
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

constexpr std::size_t kColourLength = 7;  // #RRGGBB

// Everything from the first word that begins with # is a comment, but the
// colour `expect pixel` takes as its fifth word (a word of a colour's
// length there is taken for one, to be checked as one).
void DropComment(Words& words) {
  const bool pixel = words.size() >= 2 && words[0] == "expect" && words[1] == "pixel";
  for (std::size_t i = 0; i < words.size(); ++i) {
    // In `expect pixel 3 4 #FF0000 #red` the fifth word stays and the sixth starts the comment. A
    // fifth word such as #note has the wrong length for a colour and is dropped.
    if (words[i].front() == '#' && !(pixel && i == 4 && words[i].size() == kColourLength)) {
      words.resize(i);
      return;
    }
  }
}

// Returns 64 bits so that callers can test their own range before narrowing: 4294967296 arrives
// whole and is refused, where a 32-bit cast would have turned it into 0. Trailing characters and
// overflow give nullopt.
std::optional<std::int64_t> Integer(std::string_view text) {
  std::int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// All six characters after the # must be hex digits, in either case; #FF8000 gives 0xFF8000. As v
// is unsigned, from_chars takes no minus sign.
std::optional<std::uint32_t> Colour(std::string_view text) {
  if (text.size() != kColourLength || text[0] != '#') return std::nullopt;
  std::uint32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data() + 1, text.data() + 7, v, 16);
  if (ec != std::errc() || end != text.data() + 7) return std::nullopt;
  return v;
}

// The items are joined with ", " in their own order; name_of picks the text of each, so one
// function serves readings and events.
template <typename T, typename NameOf>
std::string JoinNames(std::span<const T> items, NameOf name_of) {
  std::string names;
  for (const T& item : items) names += (names.empty() ? "" : ", ") + std::string(name_of(item));
  return names;
}

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

// Holds the state of one parse: the scenario built so far, the step being filled and whether a
// running step has come. Parse moves the scenario out at the end, so an object serves for one text
// only.
class Parser {
 public:
  explicit Parser(ScenarioError& error) : error_(error) {}

  std::optional<Scenario> Parse(std::string_view text) {
    int line = 0;
    while (!text.empty()) {
      ++line;
      // The last line may lack a newline: `end` is then npos, substr takes all that is left, and
      // `text` is emptied below to end the loop.
      const std::size_t end = text.find('\n');
      const std::string_view content = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
      Words words = SplitWords(content);
      if (!words.empty()) DropComment(words);
      // Blank and comment lines are skipped after being counted, so line numbers match the file.
      if (words.empty()) continue;
      // Set before the handler runs, so that Fail has only the message to add.
      error_.line = line;
      // Add moves the last step away, and handlers fill only the fields of their own kind; a fresh
      // step keeps old values from leaking into the next one.
      step_ = ScenarioStep{};
      step_.line = line;
      if (!Step(words)) return std::nullopt;
    }
    if (scenario_.instrument == nullptr) {
      error_.line = 0;
      error_.message = "no device step: the first step names the instrument (" + InstrumentNames() + ")";
      return std::nullopt;
    }
    return std::move(scenario_);
  }

 private:
  // Returns false so that a bool handler can report and leave in one statement. Helpers that
  // return a pointer or an optional call it for the message and then return their own empty value.
  bool Fail(std::string message) {
    error_.message = std::move(message);
    return false;
  }

  // The words a step takes, with what to write when they are not there.
  bool Expect(const Words& words, std::size_t count, const char* usage) {
    // The count includes the step's own name: `set READING VALUE` is 3. Handlers check it before
    // they index words.
    if (words.size() == count) return true;
    return Fail(std::string(words.size() < count ? "too few" : "too many") + " words; write: " + usage);
  }

  // The order of the tests carries the rules: device is handled before the check for an
  // instrument, and the start values before running_ is set. A later `language` is then refused,
  // even when the only step before it was a wait.
  bool Step(const Words& words) {
    const std::string_view name = words[0];
    if (name == "device") return Device(words);
    if (scenario_.instrument == nullptr) {
      return Fail("the first step names the instrument: device NAME (" + InstrumentNames() + ")");
    }
    if (name == "language" || name == "clock" || name == "screen") {
      if (running_) return Fail(std::string(name) + " comes before the first step that runs the instrument");
      return Start(words);
    }
    // Set for any word that is not device or a start value, before the handler has checked it; a
    // failing handler ends the parse anyway.
    running_ = true;
    if (name == "set") return Set(words);
    if (name == "release") return Release(words);
    if (name == "event") return Event(words);
    if (name == "press") return Press(words);
    if (name == "hold") return Hold(words);
    if (name == "wait") return Wait(words);
    if (name == "snap") return Snap(words);
    if (name == "record") return Record(words);
    if (name == "expect") return Expectation(words);
    return Fail("unknown step " + Quoted(name) +
                "; the steps are device, language, clock, screen, set, release, event, press, hold, wait, snap, "
                "record and expect");
  }

  bool Device(const Words& words) {
    if (scenario_.instrument != nullptr) return Fail("device comes once, as the first step");
    if (!Expect(words, 2, "device NAME")) return false;
    scenario_.instrument = FindInstrument(words[1]);
    if (scenario_.instrument == nullptr) {
      return Fail("unknown device " + Quoted(words[1]) + "; known: " + InstrumentNames());
    }
    return true;
  }

  // Each start value may be given more than once, and the last one counts.
  bool Start(const Words& words) {
    const std::string_view name = words[0];
    if (name == "language") {
      if (!Expect(words, 2, "language en|zh")) return false;
      if (words[1] != "en" && words[1] != "zh") return Fail("language is en or zh, not " + Quoted(words[1]));
      scenario_.language = words[1] == "en" ? 0 : 1;
    } else if (name == "clock") {
      if (!Expect(words, 2, "clock HH:MM:SS")) return false;
      const auto seconds = TimeOfDaySeconds(words[1]);
      if (!seconds) return Fail("clock takes a time of day as HH:MM:SS, not " + Quoted(words[1]));
      scenario_.clock_seconds = *seconds;
    } else {
      if (!Expect(words, 2, "screen N")) return false;
      const auto screen = Integer(words[1]);
      if (!screen || *screen < 0 || *screen > 65535) return Fail("screen takes a number 0 to 65535");
      scenario_.screen = static_cast<int>(*screen);
    }
    return true;
  }

  // Finds a reading by its exact name and returns a pointer into the instrument's own list, which
  // the step then keeps. On nullptr the message is already set, so callers just return false.
  const SimInput* Reading(std::string_view name) {
    const auto inputs = scenario_.instrument->inputs();
    for (const SimInput& input : inputs) {
      if (name == input.name) return &input;
    }
    const std::string device = scenario_.instrument->render_name;
    if (inputs.empty()) {
      Fail(device + " has no readings to hold");
    } else {
      Fail(device + " has no reading " + Quoted(name) +
           "; its readings: " + JoinNames(inputs, [](const SimInput& i) { return i.name; }));
    }
    return nullptr;
  }

  bool Set(const Words& words) {
    if (!Expect(words, 3, "set READING VALUE")) return false;
    step_.kind = ScenarioStep::Kind::kSet;
    step_.input = Reading(words[1]);
    if (step_.input == nullptr) return false;
    const auto value = Integer(words[2]);
    if (!value) return Fail("set takes a whole number, not " + Quoted(words[2]));
    const SimInput& input = *step_.input;
    // Both limits are allowed values. The test is made on the 64-bit number, ahead of the cast to
    // 32 bits below.
    if (*value < input.minimum || *value > input.maximum) {
      return Fail(std::string(input.name) + " takes " + std::to_string(input.minimum) + " to " +
                  std::to_string(input.maximum) + (*input.unit != '\0' ? std::string(" ") + input.unit : "") +
                  ", not " + std::string(words[2]));
    }
    step_.value = static_cast<std::int32_t>(*value);
    return Add();
  }

  bool Release(const Words& words) {
    if (!Expect(words, 2, "release READING")) return false;
    step_.kind = ScenarioStep::Kind::kRelease;
    step_.input = Reading(words[1]);
    return step_.input != nullptr && Add();
  }

  bool Event(const Words& words) {
    if (!Expect(words, 2, "event NAME")) return false;
    step_.kind = ScenarioStep::Kind::kEvent;
    const auto events = scenario_.instrument->events();
    for (const SimEvent& event : events) {
      if (words[1] == event.name) step_.event = &event;
    }
    // A null pointer after the loop means no name matched; the messages then tell an instrument
    // without events from a misspelt name.
    if (step_.event != nullptr) return Add();
    const std::string device = scenario_.instrument->render_name;
    if (events.empty()) return Fail(device + " has no events");
    return Fail(device + " has no event " + Quoted(words[1]) +
                "; its events: " + JoinNames(events, [](const SimEvent& e) { return e.name; }));
  }

  // A number is tried first and a name second. Code 0 is refused because HoldPresses treats 0 as
  // no code, and in Hold it would match a key that has no click.
  std::optional<std::uint8_t> Key(std::string_view word) {
    if (const auto code = Integer(word)) {
      if (*code >= 1 && *code <= kHighestKeyCode) return static_cast<std::uint8_t>(*code);
      Fail("a key code is 1 to 255, not " + std::string(word));
      return std::nullopt;
    }
    if (const auto code = KeyCodeNamed(word)) return code;
    Fail("no key is named " + Quoted(word) + "; the keys: " + KeyCodeNames() + ", or a code 1 to 255");
    return std::nullopt;
  }

  bool Press(const Words& words) {
    if (!Expect(words, 2, "press KEY")) return false;
    step_.kind = ScenarioStep::Kind::kPress;
    const auto code = Key(words[1]);
    if (!code) return false;
    step_.code = *code;
    return Add();
  }

  // Milliseconds of simulated time: whole ticks of 20 ms.
  std::optional<int> Milliseconds(std::string_view word, const char* step, std::int64_t longest) {
    const auto ms = Integer(word);
    // The lower test only asks for more than 0; 1 to 19 are caught by the multiple-of-20 test that
    // follows. So 50 is refused, as 50 % 20 is 10, while 60 passes.
    if (!ms || *ms <= 0 || *ms > longest) {
      Fail(std::string(step) + " takes 20 to " + std::to_string(longest) + " ms, not " + Quoted(word));
      return std::nullopt;
    }
    if (*ms % kScenarioTickMs != 0) {
      Fail(std::string(step) + " takes a multiple of 20 ms (the simulation's tick), not " + std::string(word));
      return std::nullopt;
    }
    // The cast can't overflow: the longest limit passed in, a day, is 86400000 ms.
    return static_cast<int>(*ms);
  }

  // Works out the whole list of posts while parsing, from the instrument's page layout. The key is
  // looked up by its click code, so a code that a key posts only when held is not found. Posts
  // come at multiples of 500 ms and at the release, all of them multiples of the 20 ms tick.
  bool Hold(const Words& words) {
    if (!Expect(words, 3, "hold KEY MS")) return false;
    step_.kind = ScenarioStep::Kind::kHold;
    const auto code = Key(words[1]);
    if (!code) return false;
    step_.code = *code;
    const auto ms = Milliseconds(words[2], "hold", kLongestWaitMs);
    if (!ms) return false;
    step_.ms = *ms;
    const PageLayout layout = scenario_.instrument->page_layout();
    for (const PageKey& key : layout.keys) {
      // The first key with this click code is taken, even if the page has several that post it.
      if (key.click_code == *code) {
        step_.presses = HoldPresses(key, layout.hold_replaces_click, *ms);
        return Add();
      }
    }
    return Fail(std::string("no key or knob of ") + scenario_.instrument->render_name + " posts " + KeyCodeName(*code) +
                ", so none can be held");
  }

  bool Wait(const Words& words) {
    if (!Expect(words, 2, "wait MS")) return false;
    step_.kind = ScenarioStep::Kind::kWait;
    const auto ms = Milliseconds(words[1], "wait", kLongestWaitMs);
    if (!ms) return false;
    step_.ms = *ms;
    return Add();
  }

  // The path is only stored; nothing is opened or written while parsing.
  bool Snap(const Words& words) {
    if (!Expect(words, 2, "snap FILE.png")) return false;
    step_.kind = ScenarioStep::Kind::kSnap;
    step_.path = words[1];
    return Add();
  }

  bool Record(const Words& words) {
    if (!Expect(words, 3, "record FILE.png MS")) return false;
    step_.kind = ScenarioStep::Kind::kRecord;
    step_.path = words[1];
    // A recording has a shorter limit than a wait or a hold: 600000 ms, ten minutes.
    const auto ms = Milliseconds(words[2], "record", kLongestRecordMs);
    if (!ms) return false;
    step_.ms = *ms;
    return Add();
  }

  bool Expectation(const Words& words) {
    if (words.size() >= 2 && words[1] == "matches") {
      if (!Expect(words, 3, "expect matches FILE.png")) return false;
      step_.kind = ScenarioStep::Kind::kExpectMatches;
      step_.path = words[2];
      return Add();
    }
    // The size is tested first, so a bare `expect` gets this message without touching words[1].
    if (words.size() < 2 || words[1] != "pixel") return Fail("expect takes pixel or matches");
    if (!Expect(words, 5, "expect pixel X Y #RRGGBB")) return false;
    step_.kind = ScenarioStep::Kind::kExpectPixel;
    const DeviceProfile& profile = scenario_.instrument->profile();
    const auto x = Integer(words[2]);
    const auto y = Integer(words[3]);
    if (!x || !y) return Fail("expect pixel takes X and Y as whole numbers");
    // Coordinates start at 0, so on an LCD 320 wide x may be 0 to 319. Passing this test also
    // makes the casts to int below lossless.
    if (*x < 0 || *y < 0 || *x >= profile.lcd_width || *y >= profile.lcd_height) {
      return Fail("pixel (" + std::string(words[2]) + ", " + std::string(words[3]) + ") lies outside the " +
                  std::to_string(profile.lcd_width) + " x " + std::to_string(profile.lcd_height) + " LCD");
    }
    const auto colour = Colour(words[4]);
    if (!colour) return Fail("expect pixel takes a colour as #RRGGBB, not " + Quoted(words[4]));
    step_.x = static_cast<int>(*x);
    step_.y = static_cast<int>(*y);
    step_.colour = *colour;
    return Add();
  }

  // Returns true so that a handler can end with it. step_ is left moved from until Parse resets it
  // for the next line.
  bool Add() {
    scenario_.steps.push_back(std::move(step_));
    return true;
  }

  // Refers to the caller's object, which has to outlive the parser.
  ScenarioError& error_;
  Scenario scenario_;
  ScenarioStep step_;
  bool running_ = false;  // a step that runs the instrument has come
};

}  // namespace

// Clears `error` first, so no message from an earlier call remains. The result keeps no views into
// `text`, as paths are copied into strings, but its steps do point into the instrument's readings
// and events.
std::optional<Scenario> ParseScenario(std::string_view text, ScenarioError& error) {
  error = ScenarioError{};
  return Parser(error).Parse(text);
}
