#pragma once

#include "runtime/device_task.h"

namespace voltaro {

// One step of the power supply's routine sequence: the screen that
// screen_index names; after it either the presets screen (when the screen
// asked for it) or the settings menu followed by a beep.
void RunNextRoutine(RoutineCursor& cursor);

}  // namespace voltaro
