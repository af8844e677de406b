/*
 * Each reading is formatted by the graphics library into a zeroed `NumberText` returned by value,
 * so the caller owns the characters and no buffer is shared.
 */
#include "devices/common/number_text.h"

#include "gui/numbers.h"

namespace kit {

NumberText Milli3(std::uint32_t milli, const char* unit) {
  NumberText t{};
  GuiFormatMilli3(t.text, milli, unit);
  return t;
}

NumberText Milli4(std::uint32_t milli, const char* unit) {
  NumberText t{};
  GuiFormatMilli4(t.text, milli, unit);
  return t;
}

NumberText Hms(std::uint32_t seconds) {
  NumberText t{};
  GuiFormatHms(t.text, seconds);
  return t;
}

}  // namespace kit
