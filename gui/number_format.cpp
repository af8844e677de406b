/*
 * Turns thousandths and seconds into short texts for display. The two thousandths formatters
 * differ only in their format tables; FormatMilli picks an entry by magnitude, prints the number
 * and then adds the unit.
 */
#include <cstdio>
#include <cstring>

#include "gui/numbers.h"

namespace {

void AppendUnit(std::span<char> buffer, const char* unit) {
  if (unit == nullptr || buffer.empty()) return;
  const std::size_t used = std::strlen(buffer.data());
  // The number was cut to fit with its closing zero, so used is below the buffer size and at least
  // one byte is left.
  std::snprintf(buffer.data() + used, buffer.size() - used, "%s", unit);
}

void FormatMilli(std::span<char> buffer, std::uint32_t milli, const char* unit, const char* const formats[3]) {
  if (buffer.empty()) return;
  const float v = static_cast<float>(milli) / 1000.0f;
  // Fewer decimals as the value grows: 12340 gives "12.3" with the three-place table and "12.34"
  // with the four-place one.
  const char* format = v >= 100.0f ? formats[0] : (v >= 10.0f ? formats[1] : formats[2]);
  std::snprintf(buffer.data(), buffer.size(), format, static_cast<double>(v));
  AppendUnit(buffer, unit);
}

}  // namespace

void GuiFormatMilli3(std::span<char> buffer, std::uint32_t milli, const char* unit) {
  static const char* const kFormats[3] = {"%3.0f", "%3.1f", "%3.2f"};
  FormatMilli(buffer, milli, unit, kFormats);
}

void GuiFormatMilli4(std::span<char> buffer, std::uint32_t milli, const char* unit) {
  static const char* const kFormats[3] = {"%4.1f", "%4.2f", "%4.3f"};
  FormatMilli(buffer, milli, unit, kFormats);
}

void GuiFormatHms(std::span<char> buffer, std::uint32_t seconds) {
  if (buffer.empty()) return;
  const std::uint32_t hours = seconds / 3600;
  const unsigned minutes = seconds % 3600 / 60;
  const unsigned secs = seconds % 60;
  // 3725 seconds gives " 1:02:05". Capping the hours keeps the text at 8 characters, so 9 bytes
  // hold it; minutes and seconds still run on.
  std::snprintf(buffer.data(), buffer.size(), "%2u:%02u:%02u", hours > 99 ? 99u : static_cast<unsigned>(hours), minutes,
                secs);
}
