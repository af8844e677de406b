#pragma once

namespace solvane {

// The station's screen routines. Each returns 0 when the task is asked to
// leave and 1 when its exit key opens the settings menu (or, for the menu
// and the screensaver, when their own exit key leaves them).
int StandardScreen();
int SimpleScreen();
int AnalogWaveScreen();
int ArcMeterScreen();
int DigitalScreen();
int WaveTableScreen();
int SettingsMenu();
int Screensaver();

inline constexpr int kLeaveScreen = 1;

// What each screen remembers of its last drawing, back to program start.
void ResetStandardScreen();
void ResetSimpleScreen();
void ResetArcMeterScreen();
void ResetWaveTableScreen();
void ResetScreensaver();

}  // namespace solvane
