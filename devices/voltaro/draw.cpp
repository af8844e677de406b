/*
 * Reads an output into one consistent set of values and draws the buzzer icon in the supply's
 * colours.
 */
#include "devices/voltaro/draw.h"

#include "devices/common/speaker_icon.h"
#include "gui/palette.h"

namespace voltaro {

ChannelReading ReadChannel(const PowerChannel& channel) {
  const std::uint16_t mv = channel.millivolts;
  const std::uint16_t ma = channel.milliamps;
  // The cast keeps the product unsigned, where even 65535 * 65535 fits 32 bits.
  return {mv, ma, static_cast<std::uint32_t>(mv) * ma / 1000};
}

void DrawBuzzerIcon(std::uint16_t x, std::uint16_t y, std::uint16_t back) {
  kit::DrawSpeakerIcon(x, y, {palette::kSilver, back, 0xC600});
}

}  // namespace voltaro
