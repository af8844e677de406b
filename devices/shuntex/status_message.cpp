#include "devices/shuntex/status_message.h"

#include <cstring>

#include "devices/common/text_style.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "gui_assets/shuntex_texts.h"
#include "runtime/lcd_target.h"

namespace shuntex {

namespace {

constexpr int kBlinkTicks = 6;
constexpr std::uint16_t kFooter = 0x39E7;
constexpr std::uint16_t kAreaX = 100;
constexpr std::uint16_t kAreaY = 218;
constexpr std::uint16_t kAreaWidth = 220;

// Screen state of the task thread; it outlives a visit to the menu.
struct MessageState {
  StatusMessage message = kMessageNone;
  int countdown = 0;
};
MessageState state;

// Centred in the footer right of the clock: every byte is 8 pixels wide,
// an ASCII letter or half a Chinese character.
void DrawMessage() {
  if (state.message > kMessageMinCurrent) return;
  const char* text = Text(kTextMessages + int{state.message});
  const int x = kAreaX + (kAreaWidth - 8 * static_cast<int>(std::strlen(text))) / 2;
  kit::SetTextStyle(kFont8x16, palette::kOrangeRed, kFooter);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(static_cast<std::uint16_t>(x), kAreaY, text);
}

}  // namespace

void ShowStatusMessage(StatusMessage message) {
  state.message = message;
  state.countdown = kBlinkTicks;
}

void RunStatusMessage() {
  if (state.countdown == 0) return;
  const int before = state.countdown--;
  // Blinks on even counts and is cleared on the others, the last one
  // included. The whole area goes, so a message that follows a longer one
  // leaves none of the longer one's letters behind.
  LcdFillRect(kAreaX, kAreaY, kAreaWidth, 16, kFooter);
  if (before % 2 == 0) DrawMessage();
}

void ForgetStatusMessage() { state = MessageState{}; }

}  // namespace shuntex
