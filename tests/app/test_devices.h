#pragma once

#include <atomic>
#include <cstdint>

#include "runtime/device_task.h"
#include "runtime/key_queue.h"
#include "runtime/lcd_target.h"
#include "runtime/task_flags.h"

// Devices for page tests. A quiet one never takes keys, so a test sees
// every code the page posts in the queue. Its task empties the queue as it
// starts; a test waits for quiet_device_started before posting, or the
// start could take its codes away.
inline std::atomic<bool> quiet_device_started{false};

inline DeviceProfile QuietDevice(std::uint16_t width, std::uint16_t height) {
  quiet_device_started.store(false);
  return DeviceProfile{.name = "quiet", .lcd_width = width, .lcd_height = height, .set_start_values = [] {
                         quiet_device_started.store(true);
                       }};
}

// Paints its LCD red except for a never-drawn square at the top left, and
// presents frames until it is told to leave.
inline constexpr std::uint16_t kPaintedRed = 0xF800;
inline constexpr int kUndrawnSquare = 20;

inline void PaintRedScreen(RoutineCursor&) {
  const std::uint16_t w = LcdTarget.lcd_width;
  const std::uint16_t h = LcdTarget.lcd_height;
  LcdFillRect(kUndrawnSquare, 0, static_cast<std::uint16_t>(w - kUndrawnSquare), h, kPaintedRed);
  LcdFillRect(0, kUndrawnSquare, kUndrawnSquare, static_cast<std::uint16_t>(h - kUndrawnSquare), kPaintedRed);
  while (!TaskShouldLeave()) LcdPresent();
}

inline DeviceProfile PaintingDevice(std::uint16_t width, std::uint16_t height) {
  return DeviceProfile{
      .name = "painting", .lcd_width = width, .lcd_height = height, .run_next_routine = PaintRedScreen};
}
