#pragma once

#include <cstdint>

namespace kit {

struct SpeakerLook {
  std::uint16_t tint;   // the picture's colour
  std::uint16_t back;   // the screen behind it
  std::uint16_t cross;  // the lines over it while the buzzer is muted
};

// The 16 x 16 speaker picture with its corner at (x, y), crossed out by four
// one-pixel lines while `beep_on` is 0.
void DrawSpeakerIcon(std::uint16_t x, std::uint16_t y, const SpeakerLook& look);

}  // namespace kit
