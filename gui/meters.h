#pragma once

#include <cstdint>

// Anti-aliased pieces of dials and knob pointers. Soft edges are drawn in the
// colour's saturated form (see SaturatedShade in tint.h).

// Upper arcs between two angles in degrees (counter-clockwise from the
// right): kind 1 a soft hairline, 2 a 1-pixel line, 6 a rim about four
// pixels thick; kind 5 the steep right (degFrom < 90) or left side of a rim.
// Angles are signed 16-bit, so a rim may start below the horizontal.
void GuiDrawArcAA(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t degFrom, std::uint16_t degTo,
                  std::uint16_t color, std::uint8_t kind);

// An 11 x 11 dot riding on a dial of radius r at angle deg. The scale's
// major marks (15 + 50k degrees, and 325) always show white.
void GuiDrawDialDot(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t deg, std::uint16_t color);

// One of 48 tick marks around a ring of radius about 75, 7.5 degrees apart,
// counter-clockwise from the right (index 0) over the top (12).
void GuiDrawNeedle(std::uint16_t cx, std::uint16_t cy, std::uint16_t color, std::uint8_t index);

// Lines with soft edges. Horizontal and vertical ones are solid runs as
// GuiDrawLine draws them; the last column (or row) of the walk is left out.
void GuiDrawLineAA(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint16_t color);
// The slope (and so the walk's direction) comes from (x1, y1) toward
// (x3, y3), so that a pointer piece lines up with the knob centre.
void GuiDrawLineAAToward(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint16_t x3,
                         std::uint16_t y3, std::uint16_t color);
// Three pixels a step: soft, solid colour, soft.
void GuiDrawLineAA3(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint16_t color);
// Two solid pixels a step, no anti-aliasing.
void GuiDrawLine2(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint16_t color);
