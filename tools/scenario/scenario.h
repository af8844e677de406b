#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devices/common/instrument.h"
#include "tools/scenario/hold_presses.h"

// Simulated time passes in the simulation's shortest tick.
inline constexpr int kScenarioTickMs = 20;

// One line of a scenario that does something, as parsed and checked against
// its instrument: nothing in it can fail for want of a reading, an event or
// a key.
struct ScenarioStep {
  enum class Kind { kSet, kRelease, kEvent, kPress, kHold, kWait, kSnap, kRecord, kExpectPixel, kExpectMatches };
  Kind kind = Kind::kWait;
  int line = 0;
  const SimInput* input = nullptr;  // kSet, kRelease
  const SimEvent* event = nullptr;  // kEvent
  std::int32_t value = 0;           // kSet
  std::uint8_t code = 0;            // kPress, kHold: the key's click
  std::vector<TimedKey> presses;    // kHold: what the page posts, and when
  int ms = 0;                       // kHold, kWait, kRecord
  std::string path;                 // kSnap, kRecord: written; kExpectMatches: read
  int x = 0, y = 0;                 // kExpectPixel
  std::uint32_t colour = 0;         // kExpectPixel: 0xRRGGBB
};

// A whole scenario: the instrument, how it starts, and its steps in order.
struct Scenario {
  const Instrument* instrument = nullptr;
  int language = -1;  // -1: the start value; 0 English, 1 Chinese
  int screen = -1;    // -1: the start value
  int clock_seconds = 12 * 3600 + 34 * 60 + 56;
  std::vector<ScenarioStep> steps;
};
