#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "tools/scenario/scenario.h"

// Where a scenario's references are read from and its pictures go, and how
// messages name its file.
struct ScenarioPlace {
  std::string file;                  // as the user gave it, for "file:line:" messages
  std::filesystem::path references;  // relative reference paths start here
  std::filesystem::path out_dir;     // pictures and recordings go here
};

// Runs a scenario headless and much faster than real time: the instrument
// starts from program start (records, holds, random numbers, clock), and
// simulated time passes in ticks of 20 ms, each followed by one turn of the
// screen loop; a key is taken at once, with as many turns as the queue
// needs. Every failed expectation and every picture that cannot be written
// is reported to `report` as "file:line: ...", and the run goes on. Returns
// how many steps failed, or -1 when the instrument stopped answering.
int RunScenario(const Scenario& scenario, const ScenarioPlace& place, std::ostream& report);

// korvantis-render --scenario: reads, parses and runs the file, with
// pictures in `out_dir` (beside the file when empty). Returns the exit
// status: 0 when every expectation held, 1 when one failed or the run could
// not go on, 2 when the file cannot be read or does not parse.
int RunScenarioFile(const std::string& file, const std::string& out_dir, std::ostream& report);
