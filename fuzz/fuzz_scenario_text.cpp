// Scenario files as a person may write them, well formed or not: the parser
// gives a scenario or a line and a message, and never reads out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/scenario/scenario_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ScenarioError error;
  const auto scenario = ParseScenario({reinterpret_cast<const char*>(data), size}, error);
  if (!scenario && error.message.empty()) __builtin_trap();
  return 0;
}
