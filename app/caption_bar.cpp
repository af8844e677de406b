/*
 * Paints a gradient bar with two texts and turns mouse presses on it into window actions. The
 * setters store the text, pass it to the accessibility properties and ask for a repaint;
 * paintEvent then draws from the stored strings. A right press only emits a signal, leaving the
 * menu to whoever is connected, while a left press starts moving the window.
 */
#include "app/caption_bar.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "pages/window_move.h"

const QColor CSAPrefsStatic::kLeftColor(24, 64, 128);
const QColor CSAPrefsStatic::kRightColor(96, 140, 200);

namespace {
constexpr int kTextMargin = 14;
}  // namespace

CSAPrefsStatic::CSAPrefsStatic(QWidget* parent) : QWidget(parent) {
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(14);
  font.setBold(true);
  setFont(font);
}

// Assistive technology reads the bar as the page's title, described by the
// box's status, and hears of every change.
void CSAPrefsStatic::SetTitle(const QString& title) {
  title_ = title;
  setAccessibleName(title);
  update();
}

void CSAPrefsStatic::SetStatus(const QString& status) {
  status_ = status;
  setAccessibleDescription(status);
  // Painted before this returns, unlike the title's queued update, so a new status shows even if
  // the caller keeps the UI thread busy afterwards.
  repaint();
}

void CSAPrefsStatic::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient gradient(0, 0, width(), 0);
  gradient.setColorAt(0, kLeftColor);
  gradient.setColorAt(1, kRightColor);
  painter.fillRect(rect(), gradient);
  painter.setPen(QApplication::palette().color(QPalette::Button));
  const QRect text_rect = rect().adjusted(kTextMargin, 0, -kTextMargin, 0);
  painter.drawText(text_rect, Qt::AlignVCenter | Qt::AlignLeft, title_);
  painter.drawText(text_rect, Qt::AlignVCenter | Qt::AlignRight, status_);
}

void CSAPrefsStatic::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    emit WindowMenuRequested(event->globalPosition().toPoint());
  } else if (event->button() == Qt::LeftButton) {
    StartWindowMove(this);
  }
}
