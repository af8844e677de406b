#pragma once

#include <cstdint>

// RGB565 colours that recur across the instruments' screens. A colour one
// screen uses alone stays a literal where it is drawn.
namespace palette {

inline constexpr std::uint16_t kBlack = 0x0000;
inline constexpr std::uint16_t kWhite = 0xFFFF;
inline constexpr std::uint16_t kRed = 0xF800;
inline constexpr std::uint16_t kGreen = 0x07E0;
inline constexpr std::uint16_t kBlue = 0x001F;
inline constexpr std::uint16_t kLightBlue = 0x4C1F;  // blue text that reads on black, where pure blue is dim
inline constexpr std::uint16_t kCyan = 0x07FF;
inline constexpr std::uint16_t kYellow = 0xFFE0;
inline constexpr std::uint16_t kDarkRed = 0xC000;    // the muted buzzer's cross on most screens
inline constexpr std::uint16_t kOrangeRed = 0xF904;  // arrows, status icons, set points
inline constexpr std::uint16_t kSilver = 0xDEFB;     // the speaker picture, menu separators
inline constexpr std::uint16_t kLightGrey = 0xC618;  // bands and panels
inline constexpr std::uint16_t kGrey = 0x8410;
inline constexpr std::uint16_t kDarkGrey = 0x4208;   // rules and separators
inline constexpr std::uint16_t kSlate = 0x4A49;      // bottom bars
inline constexpr std::uint16_t kCharcoal = 0x2104;   // menu ink
inline constexpr std::uint16_t kDeepSlate = 0x2965;  // header lines and value cells

}  // namespace palette
