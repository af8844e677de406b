#include "pages/tra_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <map>
#include <tuple>

#include "pages/host_art.h"

namespace {
// Clear on the white and grey pages and on the dark keys alike.
const QColor kFocusMarkColor(0, 120, 215);
constexpr int kFocusMarkWidth = 2;
}  // namespace

CTraButton::CTraButton(int control_id, QWidget* parent) : QAbstractButton(parent), control_id_(control_id) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // The page beneath shows through wherever the picture is transparent.
  setAttribute(Qt::WA_NoSystemBackground);
}

// A page has many keys cut from the same few pictures, and every visit of a
// new page makes its keys again: each cut is made once and shared.
void CTraButton::LoadImages(int resource, int frame_width, int frame_height) {
  static std::map<std::tuple<int, int, int>, TraButtonArt> made;
  const std::tuple key(resource, frame_width, frame_height);
  auto found = made.find(key);
  if (found == made.end()) {
    found = made.emplace(key, MakeTraButtonArt(LoadHostArt(resource), frame_width, frame_height)).first;
  }
  art_ = found->second;
  update();
}

void CTraButton::SetCursorResource(int resource) {
  if (resource == 0) {
    unsetCursor();
  } else if (resource == kHandCursorResource) {
    setCursor(HandCursor());
  } else {
    setCursor(QCursor(QPixmap::fromImage(LoadHostArt(resource))));
  }
}

void CTraButton::paintEvent(QPaintEvent*) {
  const TraButtonLook look = ChooseLook(!isEnabled(), isDown(), hovered_, pressed_);
  QPainter painter(this);
  const auto slot = static_cast<std::size_t>(look.slot);
  const QImage& picture = art_.frames.at(slot);
  if (!picture.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture);
  }
  const QString caption = text().remove(QLatin1Char(' '));
  if (!caption.isEmpty()) {
    QRect text_rect = rect();
    if (look.state == 2) text_rect.translate(1, 1);
    painter.setPen(art_.captions.at(slot));
    painter.drawText(text_rect, Qt::AlignCenter | Qt::TextSingleLine, caption);
  }
  if (ShowsFocusMark()) PaintFocusMark(painter);
}

// As Qt's own controls do: once the keyboard has moved the focus in this
// window; pointing at a key also gives it the focus, and a mark following
// the mouse would only distract.
bool CTraButton::ShowsFocusMark() const { return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange); }

void CTraButton::PaintFocusMark(QPainter& painter) const {
  QPen pen(kFocusMarkColor, kFocusMarkWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int inset = kFocusMarkWidth / 2;
  painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
}

void CTraButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    update();
  }
  QAbstractButton::mousePressEvent(event);
}

void CTraButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (pressed_) update();
    pressed_ = false;
    hovered_ = false;
  }
  QAbstractButton::mouseReleaseEvent(event);
}

void CTraButton::mouseMoveEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) {
    if (!(event->buttons() & Qt::LeftButton)) pressed_ = false;
    Hover();
  }
  QAbstractButton::mouseMoveEvent(event);
}

void CTraButton::enterEvent(QEnterEvent* event) {
  Hover();
  QAbstractButton::enterEvent(event);
}

// Pointing at a key gives it the keyboard focus.
void CTraButton::Hover() {
  if (hovered_) return;
  hovered_ = true;
  setFocus(Qt::MouseFocusReason);
  update();
}

void CTraButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}
