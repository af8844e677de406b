/*
 * Formats the clock bytes in the layout the place asks for and draws them in its colours.
 */
#include "devices/common/clock.h"

#include <cstdio>

#include "devices/common/text_style.h"
#include "gui/fonts.h"
#include "gui/text.h"
#include "runtime/device_status.h"

namespace kit {

void DrawClock(const ClockPlace& place) {
  const int hour = DeviceStatus.clock_hour;
  const int minute = DeviceStatus.clock_minute;
  const int second = DeviceStatus.clock_second;
  char text[16];
  if (place.format == ClockFormat::kHms) {
    std::snprintf(text, sizeof text, "%2d:%02d:%02d", hour, minute, second);
  } else {
    // Both forms are five characters wide, so the blink stays in place: 09:05 at second 7, 09 05
    // at second 8.
    std::snprintf(text, sizeof text, second % 2 != 0 ? "%02d:%02d" : "%02d %02d", hour, minute);
  }
  SetTextStyle(kFont8x16, place.fore, place.back);
  GuiDrawString(place.x, place.y, text);
}

}  // namespace kit
