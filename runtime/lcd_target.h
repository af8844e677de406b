#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/rgb565.h"
#include "runtime/virtual_lcd.h"

// The single pixel sink of the running device task, shaped like a small LCD
// controller: a write window with an auto-advancing cursor. Used from the
// device task thread only.
struct LcdTargetState {
  VirtualLcd* surface = nullptr;
  std::uint16_t lcd_width = 0;
  std::uint16_t lcd_height = 0;
  std::uint16_t window_x0 = 0;
  std::uint16_t window_y0 = 0;
  std::uint16_t window_width = 0;
  std::uint16_t window_height = 0;  // kept like the controller does; nothing reads it
  std::uint16_t cursor_x = 0;
  std::uint16_t cursor_y = 0;
};

extern LcdTargetState LcdTarget;

// Points the interface at a surface; window and cursor are left as they were.
void LcdAttach(VirtualLcd* surface) noexcept;

void LcdSetWindow(std::uint16_t x, std::uint16_t y, std::uint16_t width, std::uint16_t height) noexcept;
void LcdHLine(std::uint16_t x, std::uint16_t y, std::uint16_t length, std::uint16_t color) noexcept;
void LcdVLine(std::uint16_t x, std::uint16_t y, std::uint16_t length, std::uint16_t color) noexcept;
void LcdFillRect(std::uint16_t x, std::uint16_t y, std::uint16_t width, std::uint16_t height,
                 std::uint16_t color) noexcept;
void LcdDrawPoint(std::uint16_t x, std::uint16_t y, std::uint16_t color) noexcept;

// Streams `count` pixels of one colour from the cursor with exactly the
// per-pixel cursor rules, but a row span at a time.
void LcdStreamColor(std::uint16_t color, std::uint64_t count) noexcept;

// Streams `count` pixels, already surface words, from the cursor with
// exactly the per-pixel cursor rules, but a row span at a time where the
// span lies on the surface: how glyphs are drawn a row at a time.
void LcdStreamPixels(const SurfacePixel* pixels, std::size_t count) noexcept;

// Hands the finished frame to the page, if any. Never waits: the screen
// loop decides when to sleep.
void LcdPresent() noexcept;

// Writes "ScreenShoot.bmp" in the working directory; skipped silently on failure.
void LcdSaveScreenshot() noexcept;

inline void LcdStorePixel(std::uint16_t x, std::uint16_t y, SurfacePixel p) noexcept {
  VirtualLcd* s = LcdTarget.surface;
  if (s != nullptr && x < s->width() && y < s->height()) {
    s->WritableRow(y)[x] = p;
  }
}

// Writes at the cursor, then advances it: to the next column, and past the
// window's right edge back to its left column one row down. There is no
// wrap at the bottom; rows below the window keep receiving pixels.
inline void LcdWriteSurfacePixel(SurfacePixel p) noexcept {
  LcdTargetState& t = LcdTarget;
  LcdStorePixel(t.cursor_x, t.cursor_y, p);
  t.cursor_x = static_cast<std::uint16_t>(t.cursor_x + 1);
  if (int{t.cursor_x} > int{t.window_x0} + int{t.window_width} - 1) {
    t.cursor_x = t.window_x0;
    t.cursor_y = static_cast<std::uint16_t>(t.cursor_y + 1);
  }
}

inline void LcdWritePixel(std::uint16_t color) noexcept { LcdWriteSurfacePixel(Rgb565ToSurface(color)); }
