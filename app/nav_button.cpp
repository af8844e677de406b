/*
 * Paints a button by hand from three states: selection fills the background, pointer and focus
 * pick the text colour, and being pressed moves the content by a pixel. The setter and the enter
 * and leave handlers change a flag and call update(), and the next paint reads it.
 */
#include "app/nav_button.h"

#include <QPainter>

#include "pages/host_art.h"

const QColor CNavButton::kTextOut(192, 128, 128);
const QColor CNavButton::kTextOver(0, 255, 255);
const QColor CNavButton::kTextFocus(0, 255, 0);

namespace {
constexpr int kIconSize = 32;
constexpr int kIconLeft = 14;
constexpr int kTextGap = 12;
}  // namespace

CNavButton::CNavButton(int control_id, QWidget* parent) : QAbstractButton(parent), control_id_(control_id) {
  setCursor(HandCursor());
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
}

void CNavButton::SetSelected(bool selected) {
  selected_ = selected;
  update();
}

QColor CNavButton::TextColor() const {
  // The pointer wins over the focus: a focused button under the pointer gets kTextOver.
  if (over_) return kTextOver;
  if (hasFocus()) return kTextFocus;
  return kTextOut;
}

void CNavButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (selected_) painter.fillRect(rect(), selected_color_);
  const int shift = isDown() ? 1 : 0;
  const QRect icon_rect(kIconLeft + shift, (height() - kIconSize) / 2 + shift, kIconSize, kIconSize);
  icon().paint(&painter, icon_rect);
  painter.setFont(font());
  painter.setPen(TextColor());
  // icon_rect already holds the horizontal shift: right() is 14 + 32 - 1 = 45, so the text starts
  // at x 57, or 58 while pressed.
  const QRect text_rect = rect().adjusted(icon_rect.right() + kTextGap, shift, 0, shift);
  painter.drawText(text_rect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
}

void CNavButton::enterEvent(QEnterEvent* event) {
  over_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void CNavButton::leaveEvent(QEvent* event) {
  over_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}
