#pragma once

#include "runtime/device_task.h"

// What the Calidor task needs to run on its page.
const DeviceProfile& CalidorProfile();
