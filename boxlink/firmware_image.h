#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "boxlink/firmware_models.h"

// An image as the flows send it: the resource's bytes rounded up to whole
// pages of the model's page size and filled out with 0xFF.
struct FirmwareImage {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::uint32_t length = 0;
};

// The image for the model, from disk or from the program; nullopt when no
// usable image is found.
std::optional<FirmwareImage> LoadFirmwareImage(const FirmwareModel& model);
// The same with the image's bytes given, as from a file the user named.
std::optional<FirmwareImage> LoadFirmwareImage(const FirmwareModel& model, std::span<const std::uint8_t> bytes);
