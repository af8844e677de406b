/*
 * Fills the footer places beside the channel labels with the state text and, in the states that
 * count, the seconds left.
 */
#include "devices/solvane/dual_status.h"

#include <cstdio>

#include "devices/solvane/channel.h"
#include "devices/solvane/draw.h"
#include "gui/fonts.h"

namespace solvane {

namespace {

constexpr std::uint16_t kFooterGrey = 0x7BEF;
constexpr int kStateX[kChannelCount] = {118, 240};
constexpr int kCountdownX[kChannelCount] = {172, 288};

}  // namespace

void DrawStateTexts() {
  for (int c = 0; c < kChannelCount; ++c) {
    // The 80-pixel box also covers the countdown's place, so a new state wipes the old seconds.
    DrawTextInBox(kStateX[c], 222, 80, 16, {kFont8x16, 5, 0xFFE0, kFooterGrey}, StateText(ChannelOf(c).state));
  }
}

void DrawCountdowns() {
  for (int c = 0; c < kChannelCount; ++c) {
    const int seconds = StateCountdown(ChannelOf(c));
    if (seconds < 0) continue;
    char text[16];
    // Both formats give three characters for up to three digits: 7 becomes " 7S", 120 stays "120".
    std::snprintf(text, sizeof text, seconds >= 100 ? "%3d" : "%2dS", seconds);
    DrawText(kCountdownX[c], 222, {kFont8x16, 5, 0x47E0, kFooterGrey}, text);
  }
}

}  // namespace solvane
