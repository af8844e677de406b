#pragma once

namespace shuntex {

// The six-row settings menu: language, brightness, buzzer, screen choice,
// version and "Return". Returns 1 from the "Return" row, 0 on a long press
// of the knob or when the task is stopped or asked to leave; the main
// screen follows either way.
int SettingsMenu();

// The selected row and its direction back to program start.
void ResetSettingsMenuState();

}  // namespace shuntex
