#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Firmware images by resource number. They are opaque: stored enciphered
// and sent to the box as they are.
class FirmwareResources {
 public:
  virtual ~FirmwareResources() = default;
  // The image's bytes; nullopt when there is no usable image with that
  // number (an empty one is none).
  virtual std::optional<std::vector<std::uint8_t>> Find(int number) = 0;
};

// The images compiled into the program (resources/firmware/<number>.bin).
class EmbeddedFirmwareResources final : public FirmwareResources {
 public:
  std::optional<std::vector<std::uint8_t>> Find(int number) override;
};

// The images on disk first, then the embedded ones (see FirmwareFolders),
// unless a test or a simulation has installed its own.
FirmwareResources& ActiveFirmwareResources();
void InstallFirmwareResources(FirmwareResources* resources);  // nullptr restores the usual ones
