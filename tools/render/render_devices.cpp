/*
 * Keeps the table of instruments that can be run by name, with a lookup and a list of names for
 * messages.
 */
#include "tools/render/render_devices.h"

#include <string>

#include "devices/calidor/calidor_profile.h"
#include "devices/clipora/clipora_profile.h"
#include "devices/corvane/corvane_profile.h"
#include "devices/shuntex/shuntex_profile.h"
#include "devices/solvane/solvane_profile.h"
#include "devices/voltaro/voltaro_profile.h"

namespace {

// One line per instrument. An instrument whose screens are not chosen by
// DeviceStatus.screen_index names its own selector here.
const RenderableDevice kDevices[] = {
    {"voltaro", VoltaroProfile, nullptr}, {"calidor", CalidorProfile, nullptr},
    {"clipora", CliporaProfile, nullptr}, {"corvane", CorvaneProfile, nullptr},
    {"shuntex", ShuntexProfile, SelectShuntexScreen}, {"solvane", SolvaneProfile, nullptr},
};

}  // namespace

// The name must match exactly, case included. The pointer leads into the static table, so it stays
// valid and the caller does not own it.
const RenderableDevice* FindRenderableDevice(std::string_view name) {
  for (const RenderableDevice& d : kDevices) {
    if (name == d.name) return &d;
  }
  return nullptr;
}

std::string RenderableDeviceNames() {
  std::string names;
  // The separator goes before each name but the first, so none trails at the end.
  for (const RenderableDevice& d : kDevices) names += (names.empty() ? "" : ", ") + std::string(d.name);
  return names;
}
