#pragma once

#include <cstdint>

// Pictures from packed image records (see image_record.h) and 1-bit
// bitmaps. Each operation has its own meaning for `orient`; codes outside an
// operation's table draw nothing unless noted.

// Coverage-8 record. Values under 24 are paper (backColor), the rest the
// full tint of color. orient 0 as stored, 1 upside down, 2 mirrored, 3 turned
// 180 degrees, 4 a 2w x 2h picture from one quarter, 5 and 6 turned a quarter.
void GuiDrawGrayImage(std::uint16_t x, std::uint16_t y, const std::uint8_t* image, std::uint16_t color,
                      std::uint16_t backColor, std::uint8_t orient);

// Coverage-6 record in quarter tints of color. orient 0 as stored,
// 1 mirrored, 2 and 3 turned, 4 and 5 with each row's last pixel stretched
// across 464 or 416 more pixels.
void GuiDrawShadeImage(std::uint16_t x, std::uint16_t y, const std::uint8_t* image, std::uint16_t color,
                       std::uint8_t orient);
// With keyed set, pixels equal to the top-left value are left untouched.
void GuiDrawShadeImageKeyed(std::uint16_t x, std::uint16_t y, const std::uint8_t* image, std::uint16_t color,
                            std::uint8_t keyed);

// Colour records. orient 0 as stored, 1 mirrored, 2 upside down, 3 turned
// 180 degrees; other codes act as 3.
void GuiDrawColorImage(std::uint16_t x, std::uint16_t y, const std::uint8_t* image);
void GuiDrawColorImageOriented(std::uint16_t x, std::uint16_t y, const std::uint8_t* image, std::uint8_t orient);
// orient 0..3 paint keyColor as newColor; orient 4 ORs newColor into the
// dark pixels of the upright picture.
void GuiDrawColorImageRecolor(std::uint16_t x, std::uint16_t y, const std::uint8_t* image, std::uint8_t orient,
                              std::uint16_t keyColor, std::uint16_t newColor);
// As many whole copies as fit in the area, row by row.
void GuiTileColorImage(std::uint16_t x, std::uint16_t y, std::uint16_t areaWidth, std::uint16_t areaHeight,
                       const std::uint8_t* image);

// 1-bit bitmap: u16 width, u16 height, then rows of width/8 bytes, bit 7
// leftmost. Opaque in ForeColor on BackColor, or (transparent) only the set
// bits in ForeColor, oriented like the colour records.
void GuiDrawBitmap(std::uint16_t x, std::uint16_t y, const std::uint8_t* bitmap, std::uint8_t transparent,
                   std::uint8_t orient);

// The decimal dot of the large ASCII fonts, an 8 x 8 bitmap.
extern const std::uint8_t kGuiDecimalDot[12];
