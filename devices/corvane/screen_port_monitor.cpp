/*
 * Shows six ports as coloured cells in two columns of three, each with a moving marker and its
 * voltage, current and power. The screen loop is given Draw for the fixed picture and Refresh for
 * the timed changes: markers on the 20 ms tick, readings on the 500 ms one. Both updates take port
 * i from SimReadings and its place from kCells[i], so the two arrays must keep the same order.
 */
#include <cstdint>

#include "devices/common/number_text.h"
#include "devices/common/screen_loop.h"
#include "devices/common/text_style.h"
#include "devices/corvane/images.h"
#include "devices/corvane/screens.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/numbers.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "gui_assets/numbers_images.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"

namespace corvane {

namespace {

struct Cell {
  std::uint16_t x;
  std::uint16_t y;
  std::uint16_t color;
  const std::uint8_t* label;
};

// Ports run down the left column, then down the right. A cell fills 118 by 78 pixels, so steps of
// 121 and 81 leave 3-pixel gaps, and the last row ends exactly at the screen's 240.
const Cell kCells[kPortCellCount] = {
    {0, 0, 0x8200, CorvanePortLabelA},   {0, 81, 0x8008, CorvanePortLabelB},   {0, 162, 0x4400, CorvanePortLabelB},
    {121, 0, 0x4010, CorvanePortLabelC}, {121, 81, 0x0210, CorvanePortLabelB}, {121, 162, 0x0408, CorvanePortLabelB},
};

constexpr std::uint16_t kPanel = 0x198C;
constexpr std::uint16_t kTrackEdge = palette::kDarkGrey;
constexpr std::uint16_t kMarker = 0xD800;
constexpr int kTrackLength = 100;
constexpr int kMarkerLength = 10;
constexpr int kMarkerTravel = 90;  // the marker's start runs 0..89 along the track

std::uint16_t At(std::uint16_t base, int offset) { return static_cast<std::uint16_t>(base + offset); }

// Clears only rows 3 and 4, between the edge lines on rows 2 and 5, so moving a marker never
// damages the frame.
void ClearTrack(const Cell& c) { LcdFillRect(At(c.x, 9), At(c.y, 3), kTrackLength, 2, palette::kBlack); }

void DrawCell(const Cell& c) {
  LcdFillRect(c.x, c.y, 118, 78, c.color);
  LcdHLine(At(c.x, 9), At(c.y, 2), kTrackLength, kTrackEdge);
  LcdHLine(At(c.x, 9), At(c.y, 5), kTrackLength, kTrackEdge);
  for (int end : {8, 109}) {
    LcdVLine(At(c.x, end), At(c.y, 2), 4, palette::kCharcoal);
    LcdVLine(At(c.x, end), At(c.y, 3), 2, kTrackEdge);
  }
  ClearTrack(c);
  GuiDrawGrayImage(At(c.x, 4), At(c.y, 10), c.label, palette::kWhite, c.color, 0);
}

void Draw() {
  LcdFillRect(0, 0, 320, 240, palette::kBlack);
  LcdFillRect(242, 0, 78, 240, kPanel);
  for (const Cell& c : kCells) DrawCell(c);
}

void MoveMarkers() {
  for (int i = 0; i < kPortCellCount; ++i) {
    const PortCell& port = SimReadings.port_cells[i];
    // Skipping before the track is cleared leaves the marker standing where it last was while no
    // current flows.
    if (port.milliamps == 0) continue;
    const Cell& c = kCells[i];
    ClearTrack(c);
    // At 95 ticks the marker starts 5 pixels along. At the largest offset, 89, it covers 89 to 98
    // and still fits the 100-pixel track.
    LcdFillRect(At(c.x, 9 + port.ticks % kMarkerTravel), At(c.y, 3), kMarkerLength, 2, kMarker);
  }
}

// A reading in the 12-pixel digits, then its unit letter in the same colours.
void DrawReading(std::uint16_t x, std::uint16_t y, std::uint32_t milli, std::uint16_t color, std::uint16_t unit_x,
                 const char* unit, std::uint16_t back) {
  // GuiDrawString has no colour arguments, so the unit letter depends on this style.
  kit::SetTextStyle(kFont8x16, color, back);
  GuiDrawNumStrip12(x, y, kit::Milli3(milli, nullptr).text, NumStrip12, color);
  GuiDrawString(unit_x, y, unit);
}

void DrawReadings() {
  for (int i = 0; i < kPortCellCount; ++i) {
    const PortCell& port = SimReadings.port_cells[i];
    const Cell& c = kCells[i];
    // Copied once, so the power below comes from the same values that are drawn.
    const std::uint16_t millivolts = port.millivolts;
    const std::uint16_t milliamps = port.milliamps;
    DrawReading(At(c.x, 60), At(c.y, 10), millivolts, 0xFA08, At(c.x, 108), "V", c.color);
    DrawReading(At(c.x, 1), At(c.y, 34), milliamps, 0xDEFF, At(c.x, 47), "A", c.color);
    // The last power stays up when the current drops to 0. Both factors
    // are 16 bits: their product needs all 32 unsigned ones.
    if (milliamps == 0) continue;
    // 30000 mV at 5000 mA gives 150000 mW, too large for 16 bits, so the result stays 32 bits
    // wide.
    const std::uint32_t milliwatts = std::uint32_t{milliamps} * millivolts / 1000;
    DrawReading(At(c.x, 60), At(c.y, 34), milliwatts, palette::kWhite, At(c.x, 108), "W", c.color);
  }
}

void Refresh(kit::Ticks ticks) {
  if (ticks.Has(kit::kTick20ms)) MoveMarkers();
  if (ticks.Has(kit::kTick500ms)) DrawReadings();
}

}  // namespace

int PortMonitorScreen() {
  return kit::RunScreenLoop({
      .draw = Draw,
      .ticks = kit::kTick20ms | kit::kTick500ms,
      .refresh = Refresh,
      .clock = kit::ClockPlace{249, 10, palette::kWhite, kPanel},
      .handle_key = [](std::uint8_t) { return kit::kStayOnScreen; },
  });
}

}  // namespace corvane
