#pragma once

#include "support/beep_log.h"

// The power supply's two beeps: refusals while locked and the menu keys;
// refused set points, the memory keys and the lock toggle.
inline const Beep kShortBeep{100, 100};
inline const Beep kLongBeep{200, 200};
