#pragma once

#include "runtime/device_task.h"

// What the Clipora task needs to run on its page.
const DeviceProfile& CliporaProfile();
