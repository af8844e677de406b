#pragma once

#include "runtime/device_task.h"

// What the Solvane task needs to run on its page.
const DeviceProfile& SolvaneProfile();
