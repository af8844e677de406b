#pragma once

#include <cstdint>

#include "runtime/settings/solvane_settings.h"
#include "runtime/shared_value.h"
#include "runtime/sim_readings.h"

namespace solvane {

inline constexpr int kChannelCount = 2;

// One of the station's two channels: its set-point, memories, reading and
// state, wherever the records keep them.
struct Channel {
  Relaxed<std::uint16_t>& set_point;
  Relaxed<std::uint16_t> (&presets)[kSolvanePresetCount];
  Relaxed<std::uint16_t>& preset_index;
  Relaxed<std::int16_t>& temp;
  Relaxed<std::int16_t> (&history)[kTempHistoryLength];
  Relaxed<std::int32_t>& state;
  Relaxed<std::int32_t>& alarm;
  Relaxed<std::uint16_t>& stand_countdown;
  Relaxed<std::uint16_t>& sleep_countdown;
  IdleCountdown& idle_countdown;
};

// Channel 0 ("C245") or 1 ("C210").
Channel ChannelOf(int channel);

// The selected memory, 0 to 3. A value outside that range is stored back
// as 0 before it is used.
int PresetIndex(const Channel& channel);

// The channel states that have a text and a picture.
inline constexpr int kStateCount = 8;
enum ChannelState : std::int32_t {
  kStateFault = 0,
  kStateOff = 1,
  kStateSleep = 2,
  kStateStand = 4,
};

// The state's text in the instrument's language; "" for states without one.
const char* StateText(std::int32_t state);

// Whether the channel shows the fault glyphs instead of its temperature:
// state 0 and the states the table does not know.
bool ShowsFault(std::int32_t state);

// The seconds a channel counts in its state, or nothing (-1) in the others.
int StateCountdown(const Channel& channel);

}  // namespace solvane
