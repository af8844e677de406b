#pragma once

#include <string>
#include <vector>

#include "devices/common/instrument.h"
#include "tools/render/png_writer.h"

// A declared reading held for the whole run: `name` is the reading's name
// or "all"; `value` a number, "min" or "max" (the ends of its declared range).
struct ReadingHold {
  std::string name;
  std::string value;
};

struct DeviceRenderRequest {
  std::string device;
  int screen = -1;        // -1: the device's own start screen
  std::vector<int> keys;  // pushed one per turn
  int turns = 0;          // at least one per key
  int zoom = 1;
  int language = -1;  // -1: the start value; 0 English, 1 Chinese, set after the start values
  int clock_seconds = 12 * 3600 + 34 * 60 + 56;  // time of day at the first turn
  bool clock_runs = false;  // 100 ms a turn, as korvantis-render has it; reference pictures keep it still
  std::vector<ReadingHold> holds{};
};

// What the task showed when its picture was taken (a runtime/shown_screen.h value).
struct DeviceRenderShown {
  int screen = -1;
};

// Runs the instrument's task headless, one loop turn at a time: a clock at
// the request's time (running 100 ms a turn if asked), a silent buzzer, 100 ms of simulation before each turn, the keys
// pushed one per turn, the readings asked for held; then takes its LCD.
// False (with a message in `error`) for an unknown device or reading, or a
// task that stops answering.
bool RenderDevice(const DeviceRenderRequest& request, RgbImage& picture, std::string& error);

// The same for an instrument in hand, which need not be registered; its
// request's device name only labels the error.
bool RenderInstrument(const Instrument& instrument, const DeviceRenderRequest& request, RgbImage& picture,
                      std::string& error, DeviceRenderShown* shown = nullptr);
