#pragma once

#include <cstdint>

// Plain lines, frames and fills.

// Solid runs when horizontal or vertical, otherwise stepped point by point.
void GuiDrawLine(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint16_t color);
void GuiDrawRect(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t color);
// Corners cut by a diagonal step and softened toward BackColor.
void GuiDrawRoundRect(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t color);
// A sunken bevel in fixed greys around a fill.
void GuiDrawPanel(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t fill);
// A shaded bar with three grip lines.
void GuiDrawSliderThumb(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t color);
// ForeColor and BackColor pixels in turn.
void GuiDrawDottedHLine(std::uint16_t x, std::uint16_t y, std::uint16_t length);
void GuiDrawDottedVLine(std::uint16_t x, std::uint16_t y, std::uint16_t length);
// A separator in ForeColor, dark at both ends and bright in the middle (or
// the other way round with reverse set); 6 pixels at each end stay undrawn.
void GuiDrawGradientLine(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint8_t reverse);

// Midpoint circles: a filled disc, and outline pieces that screens stack in
// neighbouring greys for bevelled rings. kind 1 whole circle, 2 without its
// right-hand lower octant, 3 the left upper octant only.
void GuiFillCircle(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t color);
void GuiDrawCircleQuadrant(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t color, std::uint8_t kind);
