#pragma once

#include <cstdint>
#include <span>

// Readings in anti-aliased number fonts, tinted with the colour argument.
// Characters a font lacks are skipped without moving the pen.

// Digit strips: one coverage-8 record holding the glyphs side by side,
// passed by the caller (NumStrip12 and friends in gui_assets/numbers_images.h
// are the library's own). A strip narrower than its font's layout draws
// nothing. The 12, 20 and unit strips paint coverage under 24 as BackColor
// and their spaces in BackColor; the 16 and 24 strips tint every pixel and
// leave black spaces.
void GuiDrawNumStrip12(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                       std::uint16_t color);
void GuiDrawNumStrip16(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                       std::uint16_t color);
void GuiDrawNumStrip20(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                       std::uint16_t color);
void GuiDrawNumStrip24(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                       std::uint16_t color);
void GuiDrawNumStripUnit12(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                           std::uint16_t color);
// 24 pixels high from the library's two built-in strips.
void GuiDrawNumStrip24Pair(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t color);

// Large numerals, one record per glyph; coverage under 16 is BackColor.
void GuiDrawBigNum36(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t color);
void GuiDrawBigNum43(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t color);
void GuiDrawBigNum45(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t color);
void GuiDrawBigNum59(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t color);

// Thousandths as text for the number fonts, three or four significant
// places by magnitude ("12.3", "5.00", "123"; "1.500"), then the unit text
// if any. The result always ends with a zero, cut short to fit the buffer.
void GuiFormatMilli3(std::span<char> buffer, std::uint32_t milli, const char* unit);
void GuiFormatMilli4(std::span<char> buffer, std::uint32_t milli, const char* unit);
// Seconds as " H:MM:SS", hours shown as 99 from 100 up.
void GuiFormatHms(std::span<char> buffer, std::uint32_t seconds);
