#pragma once

#include <vector>

#include "devices/calidor/calidor_profile.h"
#include "runtime/device_status.h"
#include "runtime/sim_readings.h"
#include "support/beep_log.h"
#include "support/task_fixture.h"

// The hot-air station's task, turn by turn.
class CalidorTask : public DeviceTaskFixture {
 protected:
  static constexpr SurfacePixel kMarker = 0x00123456;

  CalidorTask() : DeviceTaskFixture(CalidorProfile) {}

  static CalidorSettings& Settings() { return DeviceStatus.calidor; }
  static CalidorReadings& Station() { return SimReadings.calidor; }

  // A pixel no screen draws, put on the LCD between turns: a redraw of the
  // area paints it over.
  void Mark(int x, int y) { lcd_.WritableRow(y)[x] = kMarker; }
  bool Marked(int x, int y) const { return At(x, y) == kMarker; }
  // Whether every pixel of the area has this colour.
  bool AreaIs(int x, int y, int w, int h, std::uint16_t rgb565) const {
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) {
        if (!Is(i, j, rgb565)) return false;
      }
    }
    return true;
  }

  // n short beeps, as the station sounds them.
  static std::vector<Beep> Beeps(int n) { return std::vector<Beep>(static_cast<std::size_t>(n), Beep{100, 100}); }
};

// The main screens' numbers in the screen sequence.
inline constexpr int kStandard = 0;
inline constexpr int kSimple = 1;
inline constexpr int kCurve = 2;

// The station's own event codes.
inline constexpr std::uint8_t kInStand = 30;
inline constexpr std::uint8_t kLifted = 31;
inline constexpr std::uint8_t kToScreen = 32;
inline constexpr std::uint8_t kPowerBack = 33;
