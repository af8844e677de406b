#pragma once

#include <cstring>
#include <functional>
#include <vector>

#include "devices/common/text_style.h"
#include "devices/shuntex/shuntex_profile.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/text.h"
#include "gui/tint.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"
#include "support/task_fixture.h"

// Colours and places of the short killer's screens the tests look at.
namespace shuntex_look {
inline constexpr std::uint16_t kBar = 0x39E7;
inline constexpr std::uint16_t kMessageInk = 0xF904;
inline constexpr std::uint16_t kClockInk = 0x7E7F;
inline constexpr std::uint16_t kMarker = FullTint(255, 0xF904);  // a picture: full coverage
inline constexpr std::uint16_t kCc = 0xF800;
inline constexpr std::uint16_t kCv = 0x07E0;
inline constexpr std::uint16_t kSelectedPaper = 0x07FF;
inline constexpr int kMessageX = 100, kMessageY = 218, kMessageW = 220, kMessageH = 16;
inline constexpr int kVoltageRowY = 64, kCurrentRowY = 148;
inline int MenuRowY(int row) { return 48 + 32 * row; }
}  // namespace shuntex_look

// The short killer's task, turn by turn: the main screen first, then the
// settings menu after a long press.
class ShuntexTask : public DeviceTaskFixture {
 protected:
  ShuntexTask() : DeviceTaskFixture(ShuntexProfile) {}

  // The speaker on, as the beeps these tests listen for are heard only then.
  void SetUp() override {
    DeviceTaskFixture::SetUp();
    DeviceStatus.beep_on = 1;
  }

  // Several codes waiting at once, as a fast turn leaves them, then one turn.
  void QueueThenStep(const std::vector<std::uint8_t>& keys) {
    for (std::uint8_t key : keys) KeyQueuePush(key);
    Step();
  }

  void Tick200() { Tick(kit::kTick200ms); }

  // The pixels `draw` leaves in the area when drawn alone on a screen of
  // `back`. Between turns only: the task is parked meanwhile.
  std::vector<SurfacePixel> Alone(int x, int y, int w, int h, std::uint16_t back, const std::function<void()>& draw) {
    VirtualLcd alone(320, 240);
    LcdAttach(&alone);
    LcdFillRect(0, 0, 320, 240, back);
    draw();
    LcdAttach(&lcd_);
    std::vector<SurfacePixel> pixels;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) pixels.push_back(alone.PixelAt(i, j));
    }
    return pixels;
  }

  // A status message as it shows, centred in the footer right of the clock.
  std::vector<SurfacePixel> Message(const char* text) {
    using namespace shuntex_look;
    const int x = 100 + (220 - 8 * static_cast<int>(std::strlen(text))) / 2;
    return Alone(kMessageX, kMessageY, kMessageW, kMessageH, kBar, [&] {
      kit::SetTextStyle(kFont8x16, kMessageInk, kBar);
      GuiDrawState.HanziSize = 5;
      GuiDrawString(static_cast<std::uint16_t>(x), kMessageY, text);
    });
  }
  std::vector<SurfacePixel> ShownMessage() const {
    using namespace shuntex_look;
    return Area(kMessageX, kMessageY, kMessageW, kMessageH);
  }
  bool MessageVisible() const {
    using namespace shuntex_look;
    return AreaHas(kMessageX, kMessageY, kMessageW, kMessageH, kMessageInk);
  }

  bool MarkerOnCurrent() const {
    using namespace shuntex_look;
    const bool on_voltage = AreaHas(10, kVoltageRowY, 16, 16, kMarker);
    const bool on_current = AreaHas(10, kCurrentRowY, 16, 16, kMarker);
    EXPECT_NE(on_voltage, on_current) << "the marker stands at exactly one of the set values";
    return on_current;
  }

  // The menu is up: white under its title bar.
  bool MenuShown() const { return Is(300, 100, 0xFFFF) && Is(2, 233, 0xFFFF); }
  // The menu row with the selected colours, or -1.
  int SelectedRow() const {
    int selected = -1;
    for (int row = 0; row < 6; ++row) {
      if (!AreaHas(16, shuntex_look::MenuRowY(row), 40, 16, shuntex_look::kSelectedPaper)) continue;
      EXPECT_EQ(selected, -1) << "one row selected at a time";
      selected = row;
    }
    return selected;
  }
};
