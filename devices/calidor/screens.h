#pragma once

namespace calidor {

// The station's screen routines. Each returns 0 when the task is stopped or
// restarted, 1 on its exit key and 2 on the station's code 32.
int StandardScreen();  // screen 0: the dial
int SimpleScreen();    // screen 1: big digits in boxes
int CurveScreen();     // screen 2: temperature curves
int PowerOffScreen();  // screen 3: cooling down before switching off; leaves on event 33
int FactoryScreen();   // screen 4: access code and sensor calibration
int SettingsMenu();    // "User Setup"

}  // namespace calidor
