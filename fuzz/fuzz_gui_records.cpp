// Arbitrary bytes as a packed image record (its length field trimmed to the
// bytes there are, as the drawing code trusts a record's own header) drawn
// by every picture operation in every orientation, onto a small screen.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gui/images.h"
#include "runtime/lcd_target.h"
#include "runtime/virtual_lcd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  static VirtualLcd lcd(64, 48);
  LcdAttach(&lcd);
  const std::uint8_t orient = data[0];
  const auto x = static_cast<std::uint16_t>(data[1] | (data[2] << 8));
  const auto y = static_cast<std::uint16_t>(data[3] | (data[4] << 8));
  std::vector<std::uint8_t> record(data + 4, data + size);
  const std::size_t packed = record.size() - 6;
  const std::size_t claimed = record[4] | (record[5] << 8);
  const std::size_t length = claimed < packed ? claimed : packed;
  record[4] = static_cast<std::uint8_t>(length);
  record[5] = static_cast<std::uint8_t>(length >> 8);
  record.resize(6 + length);

  GuiDrawGrayImage(x, y, record.data(), 0xFFFF, 0x0000, orient % 8);
  GuiDrawShadeImage(x, y, record.data(), 0x8410, orient % 7);
  GuiDrawShadeImageKeyed(x, y, record.data(), 0x8410, orient & 1);
  GuiDrawColorImage(x, y, record.data());
  GuiDrawColorImageOriented(x, y, record.data(), orient);
  GuiDrawColorImageRecolor(x, y, record.data(), orient % 6, 0x0000, 0xF800);
  GuiTileColorImage(x, y, 64, 48, record.data());
  LcdAttach(nullptr);
  return 0;
}
