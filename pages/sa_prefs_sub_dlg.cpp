#include "pages/sa_prefs_sub_dlg.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <utility>

#include "pages/timing_trace.h"
#include "pages/window_move.h"

CSAPrefsSubDlg::CSAPrefsSubDlg(int template_number, QColor background, QWidget* parent)
    : QWidget(parent), template_number_(template_number), background_(background) {
  // Takes the focus when shown, so that the keyboard starts in the page,
  // but is no stop of its own for Tab: it shows no focus.
  setFocusPolicy(Qt::ClickFocus);
  // The page fills all of itself, so a repaint of its LCD need not repaint
  // the window beneath it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
}

void CSAPrefsSubDlg::ShowInFrame(const QRect& page_rect) {
  switch_traced_ = !TimingTraceOn();
  setGeometry(page_rect);
  update();
  show();
  OnShown();
  setFocus(Qt::OtherFocusReason);
}

void CSAPrefsSubDlg::HideFromFrame() {
  hide();
  OnHidden();
}

void CSAPrefsSubDlg::SetControlsVisible(std::span<const int> control_ids, bool visible) {
  for (int id : control_ids) {
    if (QWidget* control = Control(id)) control->setVisible(visible);
  }
}

void CSAPrefsSubDlg::PressFunctionKey(int) {}

void CSAPrefsSubDlg::FunctionKeyDown(int) {}

void CSAPrefsSubDlg::FunctionKeyUp(int number) { PressFunctionKey(number); }

void CSAPrefsSubDlg::RegisterControl(int control_id, QWidget* control) { controls_.insert(control_id, control); }

void CSAPrefsSubDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  if (PaintsWhole()) PaintedWhole();
}

void CSAPrefsSubDlg::PaintedWhole() {
  if (std::exchange(switch_traced_, true)) return;
  // Runs once the paint has been handed to the window system.
  QTimer::singleShot(0, this, [] { TimingTraceMark("page painted"); });
}

void CSAPrefsSubDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) StartWindowMove(this);
  QWidget::mousePressEvent(event);
}

// Enter and Escape go no further than the focused control: no page ends and
// no default button fires.
void CSAPrefsSubDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: event->accept(); return;
    default: QWidget::keyPressEvent(event);
  }
}
