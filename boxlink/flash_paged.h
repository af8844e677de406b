#pragma once

#include <cstdint>

class MervoxBox;

// Updates a box whose boot loader erases, loads and programs whole 2 KiB
// pages at a time. A box running its application is only sent to its boot
// loader. 0 when done or sent to the boot loader, else the failing step's
// negative code.
int FlashPaged(MervoxBox& box, std::uint32_t base, const std::uint8_t* image, std::uint32_t length);
