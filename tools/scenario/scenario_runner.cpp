/*
 * Plays a parsed scenario step by step against a headless device and turns what its LCD shows into
 * files, checks and a count of failures. RunScenarioFile reads and parses the text, RunScenario
 * sets up the state that lives outside the run, and Run carries out the steps. Time moves only in
 * Pass, while waiting keys are drained in TakeKeys, which also offers the LCD to the open
 * recordings. A failed expectation is counted and the run goes on; a false result means the
 * instrument stopped answering and ends it.
 */
#include "tools/scenario/scenario_runner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <list>
#include <sstream>

#include "platform/random_source.h"
#include "runtime/key_queue.h"
#include "runtime/records_reset.h"
#include "runtime/sim_holds.h"
#include "runtime/sim_tick.h"
#include "runtime/sim_time.h"
#include "tools/render/apng_encoder.h"
#include "tools/render/headless_device.h"
#include "tools/render/lcd_picture.h"
#include "tools/render/png_reader.h"
#include "tools/scenario/picture_diff.h"
#include "tools/scenario/scenario_parser.h"

namespace {

// A full queue holds 16 codes; a screen takes one a turn.
constexpr int kMostTurnsForKeys = 64;

// The mask drops anything above the low 24 bits, so the text always fits: # and six digits plus
// the closing null fill the 8 chars. 0xFF00FF80 gives #00FF80.
std::string Hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return text;
}

// An animated picture being taken: the LCD every time it changed, at its
// simulated time.
struct Recording {
  // Points into the scenario's own steps, so the scenario must stay alive and unchanged while the
  // recording is open.
  const ScenarioStep* step;
  int start_ms;
  ApngEncoder encoder;
  // Raw pixels of the last frame added. Empty means none yet, which makes RecordFrame add the
  // first one whatever it shows.
  std::vector<SurfacePixel> last;
};

class Run {
 public:
  // Keeps references to all three arguments, so they must outlive the Run; scenario.instrument
  // must not be null.
  Run(const Scenario& scenario, const ScenarioPlace& place, std::ostream& report)
      : scenario_(scenario),
        place_(place),
        report_(report),
        device_(*scenario.instrument, scenario.screen, scenario.language, scenario.clock_seconds) {}

  // False once the instrument stops answering.
  bool Do(const ScenarioStep& step) {
    using Kind = ScenarioStep::Kind;
    // Setting or releasing a hold takes no turn. An event or a key is followed by turns at the
    // same simulated time, and only hold and wait move the clock.
    switch (step.kind) {
      case Kind::kSet: SimHold(step.input->field, step.value); return true;
      case Kind::kRelease: SimRelease(step.input->field); return true;
      case Kind::kEvent: step.event->happen(); return TakeKeys();
      case Kind::kPress: KeyQueuePush(step.code); return TakeKeys();
      case Kind::kHold: return Pass(step.ms, step.presses);
      case Kind::kWait: return Pass(step.ms, {});
      case Kind::kSnap: Write(step, EncodePng(Picture(), PngCompression::kFast)); return true;
      case Kind::kRecord: StartRecording(step); return true;
      case Kind::kExpectPixel: ExpectPixel(step); return true;
      case Kind::kExpectMatches: ExpectMatches(step); return true;
    }
    return true;
  }

  // Time runs on until every recording has its length.
  bool FinishRecordings() {
    int longest = 0;
    // What is left of each recording: one of 100 ms begun at 40 has 80 ms to go when 60 have
    // elapsed. Pass makes whole ticks only, so lengths must be multiples of the tick for the last
    // one to be closed here.
    for (const Recording& r : recordings_) longest = std::max(longest, r.start_ms + r.step->ms - elapsed_ms_);
    return longest <= 0 || Pass(longest, {});
  }

  bool answering() const noexcept { return device_.answering(); }
  int failures() const noexcept { return failures_; }

 private:
  void Fail(const ScenarioStep& step, const std::string& message) {
    report_ << place_.file << ":" << step.line << ": " << message << "\n";
    ++failures_;
  }

  RgbImage Picture() const { return LcdPicture(device_.lcd(), 1); }

  // By the rule of operator/, an absolute path replaces out_dir instead of being added to it.
  std::filesystem::path Output(const std::string& path) const { return place_.out_dir / path; }

  void Write(const ScenarioStep& step, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path to = Output(step.path);
    // Not a failure by itself: a bare file name has an empty parent, which can give an error
    // though the file can be written. The write below decides.
    std::error_code ignored;
    std::filesystem::create_directories(to.parent_path(), ignored);
    if (!WriteFileBytes(to.string(), bytes)) Fail(step, "cannot write " + to.string());
  }

  // Simulated time passes; `presses` are posted at their times from now.
  bool Pass(int ms, const std::vector<TimedKey>& presses) {
    // An ms shorter than one tick passes no time at all. Within a tick the clock and the
    // simulation move first, then keys are posted, so the turn sees both the new state and the new
    // keys.
    for (int t = kScenarioTickMs; t <= ms; t += kScenarioTickMs) {
      elapsed_ms_ += kScenarioTickMs;
      // Whole seconds only: the clock stays at its start up to 980 ms and gains one at 1000.
      device_.SetClock(scenario_.clock_seconds + elapsed_ms_ / 1000);
      time_.Run(1, SimTick);
      for (const TimedKey& press : presses) {
        // The match is exact, so at_ms must be a multiple of the tick from one tick up to ms; a
        // press at 0 would never be posted.
        if (press.at_ms == t) KeyQueuePush(press.code);
      }
      if (!device_.Turn() || !TakeKeys()) return false;
    }
    return true;
  }

  // Turns until the screens have taken every waiting key, then the
  // recordings look at the LCD.
  bool TakeKeys() {
    // The limit keeps a screen that leaves its keys in the queue from looping forever; reaching it
    // is not reported, and the run goes on.
    for (int i = 0; i < kMostTurnsForKeys && KeyQueuePeek() != 0; ++i) {
      if (!device_.Turn()) return false;
    }
    RecordFrame();
    return true;
  }

  void StartRecording(const ScenarioStep& step) {
    recordings_.push_back({&step, elapsed_ms_, {}, {}});
    // Takes the opening frame at 0 ms now, before any time passes.
    RecordFrame();
  }

  void RecordFrame() {
    const VirtualLcd& lcd = device_.lcd();
    const std::size_t pixels = static_cast<std::size_t>(lcd.width()) * lcd.height();
    for (auto it = recordings_.begin(); it != recordings_.end();) {
      Recording& r = *it;
      const int at = elapsed_ms_ - r.start_ms;
      // The end is tested before the LCD is looked at, so a picture that changes just at the end
      // is left out: a 100 ms recording takes frames at 0 to 80 and is written at 100.
      if (at >= r.step->ms) {
        Write(*r.step, r.encoder.Finish(r.step->ms));
        it = recordings_.erase(it);
        continue;
      }
      // An unchanged LCD adds no frame. The comparison reads as many pixels as were stored, so it
      // counts on the LCD keeping its size.
      if (r.last.empty() || !std::equal(r.last.begin(), r.last.end(), lcd.pixels())) {
        r.last.assign(lcd.pixels(), lcd.pixels() + pixels);
        r.encoder.Add(Picture(), at);
      }
      ++it;
    }
  }

  void ExpectPixel(const ScenarioStep& step) {
    // The top byte is cleared before comparing, so step.colour must be a plain 24-bit value to
    // match.
    const std::uint32_t seen = device_.lcd().PixelAt(step.x, step.y) & 0xFFFFFFu;
    if (seen == step.colour) return;
    Fail(step, "pixel (" + std::to_string(step.x) + ", " + std::to_string(step.y) + ") is " + Hex(seen) + ", not " +
                   Hex(step.colour));
  }

  void ExpectMatches(const ScenarioStep& step) {
    const RgbImage actual = Picture();
    const std::filesystem::path reference = place_.references / step.path;
    // Being set is enough, whatever the value: the LCD is then written as the new reference and
    // nothing is compared.
    if (std::getenv("KORVANTIS_UPDATE_REFERENCES") != nullptr) {
      if (!WritePng(reference.string(), actual)) Fail(step, "cannot write " + reference.string());
      return;
    }
    RgbImage expected;
    std::string error;
    if (!ReadPng(reference.string(), expected, error)) return Fail(step, error);
    // Sizes are settled first, so DiffPictures only gets two pictures of equal size.
    if (expected.width != actual.width || expected.height != actual.height) {
      return Fail(step, step.path + " is " + std::to_string(expected.width) + " x " + std::to_string(expected.height) +
                            ", the LCD " + std::to_string(actual.width) + " x " + std::to_string(actual.height));
    }
    const PictureDiff diff = DiffPictures(expected, actual);
    if (diff.differing == 0) return;
    // Only the file's own name is kept: main/menu.png gives menu_actual.png and menu_diff.png
    // directly in out_dir.
    const std::string stem = std::filesystem::path(step.path).stem().string();
    const std::filesystem::path actual_path = Output(stem + "_actual.png");
    const std::filesystem::path diff_path = Output(stem + "_diff.png");
    std::error_code ignored;
    std::filesystem::create_directories(place_.out_dir, ignored);
    WritePng(actual_path.string(), actual);
    WritePng(diff_path.string(), diff.picture);
    Fail(step, std::to_string(diff.differing) + " of " + std::to_string(actual.width * actual.height) +
                   " pixels differ from " + step.path + "; see " + actual_path.string() + " and " + diff_path.string());
  }

  const Scenario& scenario_;
  const ScenarioPlace& place_;
  std::ostream& report_;
  HeadlessDevice device_;
  SimTime time_;  // the tick order of the window's own ticks
  int elapsed_ms_ = 0;
  // Open recordings only; RecordFrame erases each one once it is written, and a list lets it do so
  // without moving the others.
  std::list<Recording> recordings_;
  int failures_ = 0;
};

}  // namespace

int RunScenario(const Scenario& scenario, const ScenarioPlace& place, std::ostream& report) {
  // Records, holds and the random source are not part of Run, so they are put in their starting
  // state before its constructor builds the device.
  ResetRecords(scenario.instrument->profile());
  SimReleaseAll();
  PortableRandom random;
  InstallRandom(&random);
  // Stays -1 unless the steps and the open recordings all get through.
  int failures = -1;
  {
    Run run(scenario, place, report);
    bool answering = run.answering();
    for (std::size_t i = 0; answering && i < scenario.steps.size(); ++i) answering = run.Do(scenario.steps[i]);
    // Must come before the count is read, since a recording that cannot be written adds a failure.
    // If the instrument has stopped, open recordings are not written.
    if (answering) answering = run.FinishRecordings();
    if (answering) {
      failures = run.failures();
    } else {
      report << place.file << ": " << scenario.instrument->render_name << " stopped answering\n";
    }
  }
  SimReleaseAll();
  // `random` is a local, so its pointer is withdrawn before returning; the block above has already
  // destroyed the Run and its device.
  InstallRandom(nullptr);
  return failures;
}

int RunScenarioFile(const std::string& file, const std::string& out_dir, std::ostream& report) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    report << file << ": cannot read the file\n";
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  ScenarioError error;
  const auto scenario = ParseScenario(text.str(), error);
  if (!scenario) {
    report << file << (error.line > 0 ? ":" + std::to_string(error.line) : std::string()) << ": " << error.message
           << "\n";
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // For a bare file name the folder is empty, and joined paths are then relative to the working
  // directory.
  const ScenarioPlace place{file, folder, out_dir.empty() ? folder : std::filesystem::path(out_dir)};
  const int failures = RunScenario(*scenario, place, report);
  if (failures == 0) return 0;
  // A result of -1 gets no summary, as RunScenario has already reported it, but the status is 1 in
  // both cases.
  if (failures > 0) report << file << ": " << failures << (failures == 1 ? " step" : " steps") << " failed\n";
  return 1;
}
