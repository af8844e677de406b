// Arbitrary bytes as text for every text and number font, with the font,
// Chinese size and position taken from the first bytes, onto a small screen;
// and as values for the number formatters.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/draw_state.h"
#include "gui/numbers.h"
#include "gui/text.h"
#include "gui_assets/numbers_images.h"
#include "runtime/lcd_target.h"
#include "runtime/virtual_lcd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  static VirtualLcd lcd(96, 64);
  LcdAttach(&lcd);
  GuiDrawState.FontId = data[0] % 10;
  GuiDrawState.HanziSize = data[1] % 24;
  const auto x = static_cast<std::uint16_t>(data[2] | (data[3] << 8));
  const auto y = static_cast<std::uint16_t>(data[4] % 80);
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | data[4 + i];
  // The text ends at its first zero byte or at the end of the input.
  const std::string text(reinterpret_cast<const char*>(data + 8), size - 8);
  const char* t = text.c_str();

  GuiDrawString(x, y, t);
  GuiDrawStringTransparent(x, y, t);
  GuiDrawNumStrip12(x, y, t, NumStrip12, 0xFFFF);
  GuiDrawNumStrip16(x, y, t, NumStrip16, 0xFFFF);
  GuiDrawNumStrip20(x, y, t, NumStrip20, 0xFFFF);
  GuiDrawNumStrip24(x, y, t, NumStrip24, 0xFFFF);
  GuiDrawNumStripUnit12(x, y, t, NumStripUnit12, 0xFFFF);
  GuiDrawNumStrip24Pair(x, y, t, 0xFFFF);
  GuiDrawBigNum36(x, y, t, 0xFFFF);
  GuiDrawBigNum43(x, y, t, 0xFFFF);
  GuiDrawBigNum45(x, y, t, 0xFFFF);
  GuiDrawBigNum59(x, y, t, 0xFFFF);

  char buffer[16];
  GuiFormatMilli3(buffer, value, t);
  GuiFormatMilli4(buffer, value, t);
  GuiFormatHms(buffer, value);
  LcdAttach(nullptr);
  return 0;
}
