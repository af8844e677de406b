#pragma once

#include <string_view>

#include "runtime/device_task.h"

// An instrument korvantis-render can run: its task profile, and how to put
// it on screen N of its sequence (null: DeviceStatus.screen_index = N).
struct RenderableDevice {
  const char* name;
  const DeviceProfile& (*profile)();
  void (*select_screen)(int screen);
};

// Nullptr for a name no instrument registers.
const RenderableDevice* FindRenderableDevice(std::string_view name);

// "voltaro, calidor, ..." for messages.
std::string RenderableDeviceNames();
