#include "pages/dialog_calidor.h"

#include <QKeyEvent>
#include <QShortcut>

#include "pages/app_language.h"
#include "pages/tra_button.h"
#include "runtime/key_codes.h"
#include "runtime/key_queue.h"
#include "runtime/sim_readings.h"

namespace {

// The station's own codes (see the Calidor's screens).
constexpr std::uint8_t kInStand = 30;
constexpr std::uint8_t kLifted = 31;
constexpr std::uint8_t kToScreen = 32;
constexpr std::uint8_t kPowerBack = 33;

// A service screen is taken when the settings menu closes. 33 leaves the
// power-off screen for the menu; the first 32 leaves a main screen for it,
// the next one closes it. Where a code means nothing it is ignored.
void AskForServiceScreen(std::uint16_t screen) {
  SimReadings.calidor.service_screen = screen;
  for (std::uint8_t code : {kPowerBack, kToScreen, kToScreen}) KeyQueuePush(code);
}

const CalidorStationEvent kStationEvents[] = {
    {"Handle in stand", "手柄放入支架",
     [] {
       SimReadings.calidor.in_stand = 1;
       KeyQueuePush(kInStand);
     }},
    {"Handle lifted", "手柄离开支架",
     [] {
       SimReadings.calidor.in_stand = 0;
       KeyQueuePush(kLifted);
     }},
    {"Power-off delay", "延时关机", [] { AskForServiceScreen(3); }},
    {"Factory adjust", "工厂校准", [] { AskForServiceScreen(4); }},
    {"Power back", "恢复供电", [] { KeyQueuePush(kPowerBack); }},
};

constexpr int kKnobFaces[2] = {1092, 1095};
constexpr std::uint8_t kKnobLongCodes[2] = {KEY_KNOB1_LONG, KEY_KNOB2_LONG};

}  // namespace

std::span<const CalidorStationEvent> CalidorStationEvents() { return kStationEvents; }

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
  for (const CalidorStationEvent& e : CalidorStationEvents()) AddLcdMenuEntry(e.english, e.chinese, e.happen);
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
