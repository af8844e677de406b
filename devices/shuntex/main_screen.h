#pragma once

namespace shuntex {

// The main screen: measured and set voltage and current, which of the two
// the knob edits, CC/CV, the status icon, the clock and the blinking
// messages. Returns 0 on a long press of the knob (the settings menu
// follows) or when the task is stopped or asked to leave.
int MainScreen();

// The screen state kept between visits back to program start.
void ResetMainScreenState();

}  // namespace shuntex
