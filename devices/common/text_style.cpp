/*
 * Writes the shared `GuiDrawState`, so a style stays in force until something sets another.
 */
#include "devices/common/text_style.h"

#include "gui/draw_state.h"

namespace kit {

void SetTextStyle(FontId font, std::uint16_t fore, std::uint16_t back) {
  GuiDrawState.FontId = static_cast<std::uint8_t>(font);
  GuiDrawState.ForeColor = fore;
  GuiDrawState.BackColor = back;
}

}  // namespace kit
