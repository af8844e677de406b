#pragma once

#include <cstdint>
#include <span>

class MervoxBox;

// Loads the image for the box's model into the box, rounded up to whole
// pages of the model's page size and filled out with 0xFF. False for a
// model without an image, or when no usable image is found (on disk or in
// the program).
bool LoadFirmwareImage(MervoxBox& box);
// The same with the image's bytes given, as from a file the user named.
bool LoadFirmwareImage(MervoxBox& box, std::span<const std::uint8_t> bytes);
