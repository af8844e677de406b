/*
 * Draws the CC or CV icon and label for the main output, skipping the work while the state is
 * unchanged.
 */
#include "devices/voltaro/supply_regulation_indicator.h"

#include "devices/voltaro/supply_draw.h"
#include "devices/voltaro/supply_images.h"
#include "devices/voltaro/supply_regulation.h"
#include "gui/images.h"
#include "gui/text.h"
#include "runtime/device_status.h"

void DrawRegulationIndicator(std::uint16_t main_milliamps, const RegulationPlace& place) {
  const RegulationState state = RegulationOf(main_milliamps, DeviceStatus.voltaro.supply_limit_ma);
  // With a 4000 mA limit, 3950 mA is CV and 3951 mA is CC. After clearing the screen, CcCvState
  // must be unknown or this returns without drawing.
  if (state == CcCvState) return;
  const bool cv = state == kRegulationCv;
  // The icons sit on black; a screen with another background swaps it in.
  GuiDrawColorImageRecolor(place.icon_x, place.icon_y, cv ? SupplyCvIcon : SupplyCcIcon, 0, 0x0000, place.back);
  SetTextStyle(2, cv ? 0x07E0 : 0xF800, place.back);
  GuiDrawString(place.text_x, place.text_y, cv ? "CV" : "CC");
  CcCvState = state;
}
