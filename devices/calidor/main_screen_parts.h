#pragma once

#include <cstdint>

#include "devices/common/last_drawn.h"

namespace calidor {

// What a main screen last drew of the two temperatures. Each key holds the
// reading together with the state that replaces it (sensor fault, absent
// thermocouple), so that a change of state alone is drawn too.
enum class Drawn { kAirTemp, kExtTemp, kPower, kCount };
using DrawnReadings = kit::LastDrawn<Drawn>;

// The fan's turning: the phase advances every few 20 ms ticks, more often
// the harder the fan is driven.
struct FanAnimation {
  int ticks = 0;
  int phase = 0;  // 0..2: the picture upright, upside down, turned a quarter
  // Counts one tick; true when the phase moved on.
  bool Tick();
};
// The fan picture in the phase's orientation, drawn only while air flows.
void DrawFan(std::uint16_t x, std::uint16_t y, const std::uint8_t* icon, int phase, std::uint16_t tint);
// The fan's tint on the standard and simple screens.
std::uint16_t FanTint();

// The state of one main screen, kept for the whole run.
struct MainScreenState {
  DrawnReadings drawn;
  FanAnimation fan;
  int blinks = 0;              // 500 ms ticks counted, for the status icon
  int flames = 0;              // flame frames shown (standard screen)
  bool flame_shown = false;    // whether the flame area holds a frame (standard screen)
  std::uint8_t dots[51] = {};  // the dial dots' lit state as drawn (standard screen)
};

// The measured hot-air temperature in the 59-pixel numerals at the base
// (x, y), on black; warning signs instead while the sensor has failed.
// Draws only what changed since the screen's last drawing.
void DrawMeasuredTemp(std::uint16_t base_x, std::uint16_t y, DrawnReadings& drawn);
// The external thermocouple's "%3dC" in the 20-pixel strip, or a blank box
// on `back` while none is plugged in; only what changed.
void DrawExternal(std::uint16_t x, std::uint16_t y, std::uint16_t back, DrawnReadings& drawn);
// The air set point, first put back to 50 when it lies outside 0..100.
int ShownAirSpeed();
// The heater drive in the 12 x 24 font, white on black.
void DrawPowerText(std::uint16_t x, std::uint16_t y);
// Whether the heater step or the mains changed since the power was drawn.
bool PowerChanged(DrawnReadings& drawn);
// A lock picture, or the plain background while unlocked.
void DrawLock(std::uint16_t x, std::uint16_t y, bool locked, std::uint16_t back);
// The handle-in-stand picture on black, or black.
void DrawStand(std::uint16_t x, std::uint16_t y);
// The blinking status icon: frame A, B or C by the count, in a cleared
// 32 x 16 cell.
void DrawStatusIcon(std::uint16_t x, std::uint16_t y, int count, std::uint16_t tint, std::uint16_t back);

}  // namespace calidor
