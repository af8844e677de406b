#pragma once

#include "runtime/device_task.h"

// What the Shuntex task needs to run on its page.
const DeviceProfile& ShuntexProfile();

// For pictures of the screens: screen 1 makes a task that starts now open
// its settings menu first, any other the main screen. Call it from the
// task's start values.
void SelectShuntexScreen(int screen);
