#pragma once

#include <atomic>
#include <cstdint>

#include "runtime/shared_value.h"

inline constexpr int kSolvanePresetCount = 4;

// Settings of the soldering station; its task sets them afresh at every
// start. Temperatures in degrees C, delays in seconds.
struct SolvaneSettings {
  Relaxed<std::uint16_t> iron_set;    // channel 1 set-point
  Relaxed<std::uint16_t> iron_set_2;  // channel 2 set-point
  Relaxed<std::uint16_t> heat_speed;  // 0 slow, 1 fast, 2 high
  Relaxed<std::uint16_t> temp_step;
  Relaxed<std::uint16_t> max_temp;
  Relaxed<std::uint16_t> min_temp;
  Relaxed<std::uint16_t> temp_save;
  Relaxed<std::uint16_t> sleep_delay;
  Relaxed<std::uint16_t> sleep_temp;
  Relaxed<std::uint16_t> hibernate_delay;
  Relaxed<std::uint16_t> secure_mode;
  Relaxed<std::uint16_t> iron_preset[kSolvanePresetCount];
  Relaxed<std::uint16_t> preset_index;
  Relaxed<std::uint16_t> iron_preset_2[kSolvanePresetCount];
  Relaxed<std::uint16_t> preset_index_2;
  Relaxed<std::uint16_t> preset_mode;  // nonzero: the set-point keys walk the memories
};

// A countdown that the screens load and the station counts down, possibly
// from different threads: the count never goes below 0 and a load between
// the read and the write of a count is never undone.
class IdleCountdown {
 public:
  std::uint16_t load() const noexcept { return value_.load(std::memory_order_relaxed); }
  void store(std::uint16_t v) noexcept { value_.store(v, std::memory_order_relaxed); }
  operator std::uint16_t() const noexcept { return load(); }  // NOLINT(google-explicit-constructor)
  IdleCountdown& operator=(std::uint16_t v) noexcept {
    store(v);
    return *this;
  }
  // One down, unless already 0.
  void CountDown() noexcept {
    std::uint16_t v = load();
    while (v != 0 && !value_.compare_exchange_weak(v, static_cast<std::uint16_t>(v - 1), std::memory_order_relaxed)) {
    }
  }

 private:
  std::atomic<std::uint16_t> value_{0};
};

// The soldering station's channel state and raw readings. No tick changes
// them; the screens read them and write only what the station's keys do.
struct SolvaneReadings {
  Relaxed<std::int32_t> iron_state;  // 0 to 9
  Relaxed<std::int32_t> iron_state_2;
  Relaxed<std::int32_t> iron_alarm;  // 2: the temperature is drawn in red
  Relaxed<std::int32_t> iron_alarm_2;
  Relaxed<std::uint16_t> stand_countdown;  // seconds, shown in state 4
  Relaxed<std::uint16_t> stand_countdown_2;
  Relaxed<std::uint16_t> sleep_countdown;  // seconds, shown in state 2
  Relaxed<std::uint16_t> sleep_countdown_2;
  IdleCountdown idle_countdown;  // seconds until the screensaver
  IdleCountdown idle_countdown_2;
  Relaxed<std::uint16_t> heating;
  Relaxed<std::uint16_t> wake_flag;
  Relaxed<std::uint16_t> pwm_percent;
  Relaxed<std::uint16_t> tv_raw;
  Relaxed<std::uint16_t> tv_raw_2;
  Relaxed<std::uint16_t> tc_raw;
  Relaxed<std::uint16_t> tc_raw_2;
  Relaxed<std::uint16_t> volt_1;  // millivolts
  Relaxed<std::uint16_t> volt_2;
  Relaxed<std::int32_t> redraw_state;  // nonzero asks the screen to redraw the state texts

  void Zero() noexcept {
    iron_state = 0;
    iron_state_2 = 0;
    iron_alarm = 0;
    iron_alarm_2 = 0;
    stand_countdown = 0;
    stand_countdown_2 = 0;
    sleep_countdown = 0;
    sleep_countdown_2 = 0;
    idle_countdown = 0;
    idle_countdown_2 = 0;
    heating = 0;
    wake_flag = 0;
    pwm_percent = 0;
    tv_raw = 0;
    tv_raw_2 = 0;
    tc_raw = 0;
    tc_raw_2 = 0;
    volt_1 = 0;
    volt_2 = 0;
    redraw_state = 0;
  }
};
