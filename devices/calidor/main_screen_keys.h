#pragma once

#include <cstdint>

namespace calidor {

// The station's own event codes, which no page key posts.
inline constexpr std::uint8_t kEventInStand = 30;    // the handle was put in its stand
inline constexpr std::uint8_t kEventLifted = 31;     // the handle was taken out
inline constexpr std::uint8_t kEventToScreen = 32;   // leave for the screen `screen_index` names
inline constexpr std::uint8_t kEventPowerBack = 33;  // the power-off delay is over

// How one of the three main screens redraws what the common keys change.
struct MainScreenView {
  // The standard and simple screens show the locks and the stand: there the
  // locks hold the knobs, long presses toggle them, and an air change
  // clears the fan's highlight. The curve screen has none of that.
  bool locks_and_stand;
  void (*draw_set_temp)();
  void (*draw_air)();
  void (*draw_presets)();
  void (*draw_locks)();  // only called with locks and stand
  void (*draw_stand)();
};

// Presets, knobs, locks and the station's events, as all three main screens
// take them: the screen's result to leave (1 for the menu key, 2 for code
// 32) or kit::kStayOnScreen.
int HandleMainScreenKey(const MainScreenView& view, std::uint8_t key);

}  // namespace calidor
