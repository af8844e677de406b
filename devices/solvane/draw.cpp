/*
 * Draws station texts from a TextLook, setting font, colours and glyph size in the shared drawing
 * state before each string, so nothing set for an earlier text carries over.
 */
#include "devices/solvane/draw.h"

#include <cstring>

#include "devices/common/text_style.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/text.h"
#include "runtime/lcd_target.h"

namespace solvane {

void DrawText(int x, int y, const TextLook& look, const char* text) {
  kit::SetTextStyle(look.font, look.fore, look.back);
  GuiDrawState.HanziSize = look.hanzi;
  GuiDrawString(U16(x), U16(y), text);
}

void DrawTextInBox(int x, int y, int w, int h, const TextLook& look, const char* text) {
  LcdFillRect(U16(x), U16(y), U16(w), U16(h), look.back);
  DrawText(x, y, look, text);
}

int TextWidth(const TextLook& look, const char* text) {
  // Bytes, not characters, are counted: "C245>" has 5, which makes 40 pixels in the 8 x 16 font.
  const int bytes = static_cast<int>(std::strlen(text));
  switch (look.font) {
    case kFont6x12: return 6 * bytes;
    case kFont10x20: return 10 * bytes;
    default: return 8 * bytes;
  }
}

}  // namespace solvane
