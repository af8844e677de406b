/*
 * Draws the speaker picture, then the muting cross over it.
 */
#include "devices/common/speaker_icon.h"

#include "gui/images.h"
#include "gui/shapes.h"
#include "gui_assets/common_images.h"
#include "runtime/device_status.h"

namespace kit {

void DrawSpeakerIcon(std::uint16_t x, std::uint16_t y, const SpeakerLook& look) {
  GuiDrawGrayImage(x, y, SpeakerIcon, look.tint, look.back, 0);
  if (DeviceStatus.beep_on != 0) return;
  const auto line = [&](int x1, int y1, int x2, int y2) {
    GuiDrawLine(static_cast<std::uint16_t>(x + x1), static_cast<std::uint16_t>(y + y1),
                static_cast<std::uint16_t>(x + x2), static_cast<std::uint16_t>(y + y2), look.cross);
  };
  // Each diagonal is two lines one column apart, making a thicker stroke. Offsets stop at 15, so
  // the cross stays inside the picture.
  line(0, 1, 14, 15);
  line(1, 1, 15, 15);
  line(14, 1, 0, 15);
  line(15, 1, 1, 15);
}

}  // namespace kit
