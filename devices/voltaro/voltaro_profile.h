#pragma once

#include "runtime/device_task.h"

// What the Voltaro task needs to run on its page.
const DeviceProfile& VoltaroProfile();
