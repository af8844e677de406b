/*
 * Turns supply readings into text and draws the pieces the screens share. The number helpers
 * return their buffer by value, so a caller owns its text, while the drawing helpers set the
 * shared GuiDrawState and leave it changed for whatever draws next.
 */
#include "devices/voltaro/supply_draw.h"

#include <cstdio>

#include "devices/voltaro/supply_images.h"
#include "gui/draw_state.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "runtime/device_status.h"

void SetTextStyle(std::uint8_t font_id, std::uint16_t fore, std::uint16_t back) {
  GuiDrawState.FontId = font_id;
  GuiDrawState.ForeColor = fore;
  GuiDrawState.BackColor = back;
}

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

// Each field is read once, so the power matches the voltage and current returned with it. Widening
// before the multiplication keeps the product in range: 5000 mV at 2000 mA gives 10000000, or
// 10000 mW.
ChannelReading ReadChannel(const PowerChannel& channel) {
  const std::uint16_t mv = channel.millivolts;
  const std::uint16_t ma = channel.milliamps;
  return {mv, ma, static_cast<std::uint32_t>(mv) * ma / 1000};
}

void DrawClockIfChanged(std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back) {
  if (DeviceStatus.second_changed == 0) return;
  // Cleared before the time is read, so a second that passes during drawing raises the flag again.
  DeviceStatus.second_changed = 0;
  char text[16];
  std::snprintf(text, sizeof text, "%2d:%02d:%02d", DeviceStatus.clock_hour.load(), DeviceStatus.clock_minute.load(),
                DeviceStatus.clock_second.load());
  SetTextStyle(2, fore, back);
  GuiDrawString(x, y, text);
}

void DrawBuzzerIcon(std::uint16_t x, std::uint16_t y, std::uint16_t back) {
  GuiDrawGrayImage(x, y, SupplySpeaker, 0xDEFB, back, 0);
  if (DeviceStatus.beep_on != 0) return;
  constexpr std::uint16_t kCross = 0xC600;
  const auto line = [](int x1, int y1, int x2, int y2) {
    GuiDrawLine(static_cast<std::uint16_t>(x1), static_cast<std::uint16_t>(y1), static_cast<std::uint16_t>(x2),
                static_cast<std::uint16_t>(y2), kCross);
  };
  // Each diagonal is drawn twice, one pixel apart, to make it thicker.
  line(x, y + 1, x + 14, y + 15);
  line(x + 1, y + 1, x + 15, y + 15);
  line(x + 14, y + 1, x, y + 15);
  line(x + 15, y + 1, x + 1, y + 15);
}
