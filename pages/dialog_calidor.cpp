#include "pages/dialog_calidor.h"

#include <QKeyEvent>
#include <QShortcut>

#include "pages/app_language.h"
#include "pages/tra_button.h"
#include "runtime/key_codes.h"
#include "runtime/key_queue.h"

namespace {

constexpr int kKnobFaces[2] = {1092, 1095};
constexpr std::uint8_t kKnobLongCodes[2] = {KEY_KNOB1_LONG, KEY_KNOB2_LONG};

}  // namespace

CDialogCalidor::CDialogCalidor(QWidget* parent, const DeviceProfile& profile)
    : CDevicePage(calidor::kInstrument.page_layout(), profile, parent) {
  static constexpr Qt::Key kFunctionKeys[4] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4};
  static constexpr std::uint8_t kLongCodes[4] = {KEY_FUN1_LONG, KEY_FUN2_LONG, KEY_FUN3_LONG, KEY_FUN4_LONG};
  for (int i = 0; i < 4; ++i) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::SHIFT | kFunctionKeys[i]), this);
    connect(shortcut, &QShortcut::activated, this, [code = kLongCodes[i]] { KeyQueuePush(code); });
  }
  // Nothing on the page stands for the stand, the mains or the service
  // screens: the LCD's menu does.
  for (const SimEvent& e : calidor::kInstrument.events()) AddLcdMenuEntry(e.english, e.chinese, e.happen);
}

// Shift with Space on a focused knob face is the knob's long press; the
// face's own Space click is kept from happening as well.
bool CDialogCalidor::eventFilter(QObject* watched, QEvent* event) {
  const bool key_event = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (key_event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && (key->modifiers() & Qt::ShiftModifier) != 0) {
      for (int knob = 0; knob < 2; ++knob) {
        if (watched != Key(kKnobFaces[knob])) continue;
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) KeyQueuePush(kKnobLongCodes[knob]);
        return true;
      }
    }
  }
  return CDevicePage::eventFilter(watched, event);
}
