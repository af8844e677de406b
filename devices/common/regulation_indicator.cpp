/*
 * Draws the CC or CV icon and letters only when the state differs from the one last drawn.
 */
#include "devices/common/regulation_indicator.h"

#include "devices/common/text_style.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "gui_assets/common_images.h"

namespace kit {

// With a 3000 mA limit, 2950 mA shows CV and 2951 mA shows CC. A new `place` alone redraws
// nothing, so call `Forget` after clearing the screen or moving the indicator.
void RegulationIndicator::Draw(std::uint32_t milliamps, std::uint32_t limit_milliamps, const RegulationPlace& place) {
  const Regulation state = RegulationOf(milliamps, limit_milliamps);
  if (state == shown_) return;
  const bool cv = state == Regulation::kCv;
  // The icons sit on black; a screen with another background swaps it in.
  GuiDrawColorImageRecolor(place.icon_x, place.icon_y, cv ? CvIcon : CcIcon, 0, palette::kBlack, place.back);
  SetTextStyle(kFont8x16, cv ? palette::kGreen : palette::kRed, place.back);
  GuiDrawString(place.text_x, place.text_y, cv ? "CV" : "CC");
  shown_ = state;
}

}  // namespace kit
