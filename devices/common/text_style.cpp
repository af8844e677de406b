#include "devices/common/text_style.h"

#include "gui/draw_state.h"

namespace kit {

void SetTextStyle(std::uint8_t font_id, std::uint16_t fore, std::uint16_t back) {
  GuiDrawState.FontId = font_id;
  GuiDrawState.ForeColor = fore;
  GuiDrawState.BackColor = back;
}

}  // namespace kit
