/*
 * Decides where firmware images come from: an installed source while one is set, else the shared
 * default that tries disk before the embedded images.
 */
#include "boxlink/firmware_resources.h"

#include <atomic>

#include "boxlink/embedded_firmware.h"
#include "boxlink/firmware_folders.h"

namespace {
EmbeddedFirmwareResources embedded;
// Must stay below `embedded`, which its constructor receives; objects in one file are constructed
// in order.
FirmwareFolders on_disk_then_embedded(DefaultFirmwareFolders, embedded);
std::atomic<FirmwareResources*> installed_resources{nullptr};
}  // namespace

std::optional<std::vector<std::uint8_t>> EmbeddedFirmwareResources::Find(int number) {
  for (const EmbeddedImage& image : EmbeddedFirmwareImages()) {
    if (image.number == number && !image.bytes.empty()) {
      return std::vector<std::uint8_t>(image.bytes.begin(), image.bytes.end());
    }
  }
  return std::nullopt;
}

FirmwareResources& ActiveFirmwareResources() {
  FirmwareResources* r = installed_resources.load(std::memory_order_acquire);
  return r ? *r : on_disk_then_embedded;
}

void InstallFirmwareResources(FirmwareResources* resources) {
  // Just the pointer is stored, so the caller must keep the object alive while it is installed.
  installed_resources.store(resources, std::memory_order_release);
}
