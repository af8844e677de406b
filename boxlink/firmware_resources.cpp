#include "boxlink/firmware_resources.h"

#include <atomic>

#include "boxlink/embedded_firmware.h"

namespace {
EmbeddedFirmwareResources embedded;
std::atomic<FirmwareResources*> installed{nullptr};
}  // namespace

std::optional<std::span<const std::uint8_t>> EmbeddedFirmwareResources::Find(int number) {
  for (const EmbeddedImage& image : EmbeddedFirmwareImages()) {
    if (image.number == number) return image.bytes;
  }
  return std::nullopt;
}

FirmwareResources& ActiveFirmwareResources() {
  FirmwareResources* r = installed.load(std::memory_order_acquire);
  return r ? *r : embedded;
}

void InstallFirmwareResources(FirmwareResources* resources) {
  installed.store(resources, std::memory_order_release);
}
