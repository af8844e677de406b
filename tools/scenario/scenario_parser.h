#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/scenario/scenario.h"

// The first fault of a scenario text: its line (1 for the first; 0 for the
// text as a whole) and what is wrong, in words for the person who wrote it.
struct ScenarioError {
  int line = 0;
  std::string message;
};

// A scenario text, one step a line; a word that begins with # starts a
// comment (but the colour of `expect pixel`). Every reading, event, key and
// pixel is checked against the instrument the first step names, so a run
// of what this returns fails only on its expectations.
std::optional<Scenario> ParseScenario(std::string_view text, ScenarioError& error);
