#include "tools/render/device_render.h"

#include <algorithm>
#include <charconv>

#include "runtime/key_queue.h"
#include "runtime/shown_screen.h"
#include "runtime/sim_holds.h"
#include "runtime/sim_tick.h"
#include "tools/render/headless_device.h"
#include "tools/render/lcd_picture.h"

namespace {

void SimulateTenthOfASecond() {
  for (int i = 0; i < 5; ++i) SimTick(20);
  SimTick(100);
}

bool HoldValue(const SimInput& input, const std::string& text, std::int32_t& value) {
  if (text == "min") {
    value = input.minimum;
    return true;
  }
  if (text == "max") {
    value = input.maximum;
    return true;
  }
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// Holds the readings asked for; the fields held go into `held`, to be let go
// after the run.
bool HoldReadings(const Instrument& instrument, const std::vector<ReadingHold>& holds, std::vector<SimField>& held,
                  std::string& error) {
  for (const ReadingHold& hold : holds) {
    bool found = false;
    for (const SimInput& input : instrument.inputs()) {
      if (hold.name != "all" && hold.name != input.name) continue;
      found = true;
      std::int32_t value = 0;
      if (!HoldValue(input, hold.value, value)) {
        error = "cannot hold " + std::string(input.name) + " at \"" + hold.value + "\"";
        return false;
      }
      SimHold(input.field, value);
      held.push_back(input.field);
    }
    if (!found) {
      error = "no reading \"" + hold.name + "\" on " + instrument.render_name;
      return false;
    }
  }
  return true;
}

}  // namespace

bool RenderInstrument(const Instrument& instrument, const DeviceRenderRequest& request, RgbImage& picture,
                      std::string& error, DeviceRenderShown* shown) {
  std::vector<SimField> held;
  if (!HoldReadings(instrument, request.holds, held, error)) {
    for (const SimField& field : held) SimRelease(field);
    return false;
  }
  HeadlessDevice device(instrument, request.screen, request.language, request.clock_seconds);
  const int turns = std::max<int>(request.turns, static_cast<int>(request.keys.size()));
  for (int i = 0; device.answering() && i < turns; ++i) {
    if (request.clock_runs) device.SetClock(request.clock_seconds + (i + 1) / 10);
    SimulateTenthOfASecond();
    if (i < static_cast<int>(request.keys.size())) KeyQueuePush(static_cast<std::uint8_t>(request.keys[i]));
    device.Turn();
  }
  if (device.answering()) picture = LcdPicture(device.lcd(), request.zoom);
  if (shown != nullptr) shown->screen = ShownScreen();
  for (const SimField& field : held) SimRelease(field);
  if (!device.answering()) error = request.device + " did not reach its next frame";
  return device.answering();
}
