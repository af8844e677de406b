/*
 * Gives the drawing and key code one view of either channel: ChannelOf binds references into the
 * shared records, so a write through a Channel lands in the settings or readings themselves. The
 * other functions interpret the state and memory index found there.
 */
#include "devices/solvane/channel.h"

#include "gui_assets/solvane_texts.h"
#include "runtime/device_status.h"
#include "runtime/sim_readings.h"

namespace solvane {

Channel ChannelOf(int channel) {
  SolvaneSettings& s = DeviceStatus.solvane;
  SolvaneReadings& r = SimReadings.solvane;
  if (channel == 0) {
    // The order must follow Channel's members: stand_countdown and sleep_countdown have the same
    // type, so swapping them would still compile.
    return {s.iron_set,   s.iron_preset, s.preset_index,    SimReadings.iron_temp, SimReadings.iron_history,
            r.iron_state, r.iron_alarm,  r.stand_countdown, r.sleep_countdown,     r.idle_countdown};
  }
  return {s.iron_set_2,   s.iron_preset_2, s.preset_index_2,    SimReadings.iron_temp_2, SimReadings.iron_history_2,
          r.iron_state_2, r.iron_alarm_2,  r.stand_countdown_2, r.sleep_countdown_2,     r.idle_countdown_2};
}

int PresetIndex(const Channel& channel) {
  const int index = channel.preset_index;
  // The stored index is unsigned, so the upper bound is the one to check.
  if (index < kSolvanePresetCount) return index;
  channel.preset_index = 0;
  return 0;
}

const char* StateText(std::int32_t state) {
  if (state < 0 || state >= kStateCount) return "";
  return Text(kTextStates + static_cast<int>(state));
}

bool ShowsFault(std::int32_t state) { return state <= kStateFault || state >= kStateCount; }

int StateCountdown(const Channel& channel) {
  switch (channel.state.load()) {
    case kStateStand: return channel.stand_countdown;
    case kStateSleep: return channel.sleep_countdown;
    default: return -1;
  }
}

}  // namespace solvane
