#pragma once

namespace shuntex {

// The main screen: measured and set voltage and current, which of the two
// the knob edits, CC/CV, the status icon, the clock and the blinking
// messages. Returns 0 on a long press of the knob (the settings menu
// follows) or when the task is stopped or asked to leave.
int MainScreen();

// The six-row settings menu: language, brightness, buzzer, screen choice,
// version and "Return". Returns 1 from the "Return" row, 0 on a long press
// of the knob or when the task is stopped or asked to leave; the main
// screen follows either way.
int SettingsMenu();

// The screen state kept between visits back to program start.
void ResetMainScreenState();
// The menu's selected row and its direction.
void ResetSettingsMenuState();

}  // namespace shuntex
