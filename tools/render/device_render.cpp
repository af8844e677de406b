#include "tools/render/device_render.h"

#include <algorithm>

#include "runtime/key_queue.h"
#include "runtime/shown_screen.h"
#include "runtime/sim_tick.h"
#include "tools/render/headless_device.h"
#include "tools/render/lcd_picture.h"

namespace {

void SimulateTenthOfASecond() {
  for (int i = 0; i < 5; ++i) SimTick(20);
  SimTick(100);
}

}  // namespace

bool RenderInstrument(const Instrument& instrument, const DeviceRenderRequest& request, RgbImage& picture,
                      std::string& error, DeviceRenderShown* shown) {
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
  if (!device.answering()) error = request.device + " did not reach its next frame";
  return device.answering();
}
