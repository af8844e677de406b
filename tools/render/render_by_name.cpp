/*
 * Finds the requested device in the registry and passes it to RenderInstrument; for an unknown
 * name the message lists the known ones.
 */
#include "devices/registry.h"
#include "tools/render/device_render.h"

bool RenderDevice(const DeviceRenderRequest& request, RgbImage& picture, std::string& error) {
  const Instrument* instrument = FindInstrument(request.device);
  if (instrument == nullptr) {
    error = "unknown device \"" + request.device + "\"; known: " + InstrumentNames();
    return false;
  }
  return RenderInstrument(*instrument, request, picture, error);
}
