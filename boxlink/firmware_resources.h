#pragma once

#include <optional>
#include <span>
#include <cstdint>

// The firmware images that travel inside the program, by resource number.
// They are opaque: stored enciphered and sent to the box as they are.
class FirmwareResources {
 public:
  virtual ~FirmwareResources() = default;
  // nullopt when the program carries no image with that number.
  virtual std::optional<std::span<const std::uint8_t>> Find(int number) = 0;
};

// The images compiled into the program (resources/firmware/<number>.bin).
class EmbeddedFirmwareResources final : public FirmwareResources {
 public:
  std::optional<std::span<const std::uint8_t>> Find(int number) override;
};

// The embedded images unless a test has installed its own.
FirmwareResources& ActiveFirmwareResources();
void InstallFirmwareResources(FirmwareResources* resources);  // nullptr restores the embedded ones
