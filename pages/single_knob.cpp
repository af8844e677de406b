/*
 * Builds the page layout for one knob, leaving the placing of its keys to AddKnob.
 */
#include "pages/single_knob.h"

#include "pages/page_colors.h"
#include "runtime/key_codes.h"

DevicePageLayout SingleKnobLayout(int template_number, KnobControls ids) {
  DevicePageLayout layout{.template_number = template_number, .background = WhitePageColor(),
                          .bezel = Bezel::kDarkSurround, .lcd_origin = {40, 40}, .keys = {}, .group_frames = true};
  // Only the KEY_FUN1 pair has a long code; the others hold 0 there.
  const KnobCodes codes{{KEY_FUN4, 0}, {KEY_FUN1, KEY_FUN1_LONG}, {KEY_FUN3, 0}};
  AddKnob(layout.keys, 1, ids, codes, {241, 71}, {260, 73}, {303, 71});
  return layout;
}
