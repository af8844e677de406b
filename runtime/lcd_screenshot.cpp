/*
 * Builds a whole bitmap file in memory from the attached surface, then writes it out in one call.
 * Header fields go in low byte first whatever the machine's byte order, and those not set keep the
 * buffer's zeros.
 */
#include "runtime/lcd_screenshot.h"

#include <cstdio>

#include "runtime/lcd_target.h"

namespace {

void PutU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  PutU16(out, at, v & 0xFFFFu);
  PutU16(out, at + 2, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeScreenshotBmp(const VirtualLcd& lcd) {
  // 14 bytes of file header and 40 of image header.
  constexpr std::size_t kHeaderSize = 54;
  const std::uint32_t w = lcd.width();
  const std::uint32_t h = lcd.height();
  // At four bytes a pixel, rows end on the 4-byte boundary the format asks for, so no padding is
  // needed.
  const std::uint32_t image_size = w * h * 4;
  std::vector<std::uint8_t> out(kHeaderSize + image_size, 0);
  out[0] = 'B';
  out[1] = 'M';
  PutU32(out, 2, static_cast<std::uint32_t>(kHeaderSize) + image_size);
  PutU32(out, 10, kHeaderSize);
  PutU32(out, 14, 40);
  PutU32(out, 18, w);
  PutU32(out, 22, h);
  PutU16(out, 26, 1);
  PutU16(out, 28, 32);
  PutU32(out, 34, image_size);

  std::size_t at = kHeaderSize;
  // The positive height in the header means bottom row first. Testing before the decrement lets
  // the unsigned count stop after row 0.
  for (std::uint32_t row = h; row-- > 0;) {
    const SurfacePixel* line = lcd.pixels() + static_cast<std::size_t>(row) * w;
    for (std::uint32_t x = 0; x < w; ++x) {
      PutU32(out, at, SurfaceToScreenshotWord(line[x]));
      at += 4;
    }
  }
  return out;
}

void LcdSaveScreenshot() noexcept {
  if (LcdTarget.surface == nullptr) return;
  const std::vector<std::uint8_t> bytes = EncodeScreenshotBmp(*LcdTarget.surface);
  std::FILE* f = std::fopen(kScreenshotFileName, "wb");
  if (f == nullptr) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}
