#pragma once

namespace voltaro {

// What the power supply starts with each time its task starts: the screen,
// the language, the buzzer, the set points and the user sets. Also shows
// the page's keys and knobs that this model of the supply has.
void SetStartValues();

}  // namespace voltaro
