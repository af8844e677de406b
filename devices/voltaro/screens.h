#pragma once

namespace voltaro {

// The power supply's screen routines, chosen by screen_index, and its
// settings menu. Each draws its screen, runs until a key leaves it or the
// task is stopped, and says how it ended (0 when stopped).

int StandardScreen();  // 0: current dial and bars; 1 on function key 4
int CarModeScreen();   // 1: current and voltage gauges; as screen 0
int CurveScreen();     // 2: voltage and current traces; as screen 0
int EnergyScreen();    // 3: on-time and energy counters; 1 menu, 2 presets
int PresetsScreen();   // 4: user sets to load or edit; always 0
int DigitalScreen();   // 5: large digits, the start screen; as screen 0
int SettingsMenu();    // "User Setup"; 1 on function key 1

}  // namespace voltaro
