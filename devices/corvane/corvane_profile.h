#pragma once

#include "runtime/device_task.h"

// What the Corvane task needs to run on its page.
const DeviceProfile& CorvaneProfile();
