#pragma once

namespace clipora {

// The power clip's routines: the three screens `screen_index` chooses from
// and the settings menu. Each returns 0, on its exit key or when the task
// is asked to leave.
int StandardScreen();
int SimpleScreen();
int AnalogMeterScreen();
int SettingsMenu();

// The screen state that outlives a run, back to program start.
void ResetStandardState();
void ResetMenuState();

}  // namespace clipora
