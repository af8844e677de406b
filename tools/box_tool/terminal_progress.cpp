/*
 * Draws the bar by erasing its line and writing it anew. drawn_ tells that a bar is on the current
 * line; Hide leaves it set, so that Show knows to bring the bar back.
 */
#include "tools/box_tool/terminal_progress.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
// Back to the start of the line and erase it.
constexpr const char* kEraseLine = "\r\033[K";
}  // namespace

void TerminalProgress::SetRange(int maximum) {
  // Clears drawn_ before the range may become 0, so Show cannot make Draw divide by zero.
  Finish();
  maximum_ = std::max(maximum, 0);
  position_ = 0;
}

void TerminalProgress::SetPos(int position) {
  if (!terminal_) return;
  if (position <= 0) {
    Finish();
    return;
  }
  if (maximum_ <= 0) return;
  position_ = std::min(position, maximum_);
  Draw();
}

void TerminalProgress::Hide() {
  if (!drawn_) return;
  out_ << kEraseLine;
  out_.flush();
}

void TerminalProgress::Show() {
  if (drawn_) Draw();
}

void TerminalProgress::Finish() {
  if (!drawn_) return;
  out_ << '\n';
  out_.flush();
  drawn_ = false;
  position_ = 0;
}

void TerminalProgress::Draw() {
  // At position 2 of 8, 2 * 40 / 8 gives 10 filled cells and 30 dots, at 25%.
  const int filled = position_ * kWidth / maximum_;
  std::string bar = kEraseLine;
  bar += '[';
  bar.append(static_cast<std::size_t>(filled), '#');
  bar.append(static_cast<std::size_t>(kWidth - filled), '.');
  char count[40];
  std::snprintf(count, sizeof count, "] %3d%% %d/%d", position_ * 100 / maximum_, position_, maximum_);
  out_ << bar << count;
  out_.flush();
  drawn_ = true;
}
