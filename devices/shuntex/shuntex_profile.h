#pragma once

#include "runtime/device_task.h"

// What the Shuntex task needs to run on its page.
const DeviceProfile& ShuntexProfile();
