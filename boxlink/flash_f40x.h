#pragma once

#include <cstdint>
#include <optional>

class MervoxBox;

// The erase code of the flash sector that starts at `address`; nullopt when
// no sector starts there.
std::optional<std::uint32_t> F40xSectorCode(std::uint32_t address);

// Updates an F40x box (models 0x401 and 0x402) in 1 KiB pages, erasing each
// sector as the pages reach it. A box running its application is only sent
// to its boot loader. 0 when done or sent to the boot loader, else the
// failing step's negative code.
int FlashF40x(MervoxBox& box, std::uint32_t base, const std::uint8_t* image, std::uint32_t length);
