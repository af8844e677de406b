#pragma once

#include <cstdint>
#include <vector>

#include "runtime/virtual_lcd.h"

inline constexpr const char* kScreenshotFileName = "ScreenShoot.bmp";

// The 32-bit bottom-up bitmap of a surface, each pixel reduced to RGB565.
std::vector<std::uint8_t> EncodeScreenshotBmp(const VirtualLcd& lcd);
