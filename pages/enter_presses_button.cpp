/*
 * Makes Enter work as Space on a button, through one stateless event filter shared by all buttons
 * and never destroyed.
 */
#include "pages/enter_presses_button.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

class EnterAsSpace : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // The auto-repeat flag is passed on so that a held key isn't taken for repeated presses; the
    // keypad's Enter loses its keypad modifier.
    QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers() & ~Qt::KeypadModifier, QStringLiteral(" "),
                    key->isAutoRepeat());
    QCoreApplication::sendEvent(watched, &space);
    return true;
  }
};

}  // namespace

void PressOnEnter(QAbstractButton* button) {
  static EnterAsSpace* const filter = new EnterAsSpace;
  button->installEventFilter(filter);
}
