#include "pages/tra_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "pages/host_art.h"

namespace {
const QColor kCaptionColor(30, 30, 30);
const QColor kDisabledCaptionColor(100, 100, 100);
}  // namespace

CTraButton::CTraButton(int control_id, QWidget* parent) : QAbstractButton(parent), control_id_(control_id) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // The page beneath shows through wherever the picture is transparent.
  setAttribute(Qt::WA_NoSystemBackground);
}

void CTraButton::LoadImages(int resource, int frame_width, int frame_height) {
  frames_ = {};
  const QImage picture = LoadHostArt(resource);
  if (!picture.isNull()) frames_ = CutFrames(PremultiplyAlpha(picture), frame_width, frame_height);
  update();
}

void CTraButton::SetCursorResource(int resource) {
  if (resource == 0) {
    unsetCursor();
  } else if (resource == kHandCursorResource) {
    setCursor(HandCursor());
  } else {
    setCursor(QCursor(QPixmap(HostArtPath(resource))));
  }
}

void CTraButton::paintEvent(QPaintEvent*) {
  const TraButtonLook look = ChooseLook(!isEnabled(), isDown(), hovered_, pressed_);
  QPainter painter(this);
  const QImage& picture = frames_.at(static_cast<std::size_t>(look.slot));
  if (!picture.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture);
  }
  const QString caption = text().remove(QLatin1Char(' '));
  if (caption.isEmpty()) return;
  QRect text_rect = rect();
  if (look.state == 2) text_rect.translate(1, 1);
  painter.setPen(look.state == 3 ? kDisabledCaptionColor : kCaptionColor);
  painter.drawText(text_rect, Qt::AlignCenter | Qt::TextSingleLine, caption);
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
