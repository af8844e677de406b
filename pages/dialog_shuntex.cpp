/*
 * Adds three LED radio buttons with separate text labels to the instrument page, and registers
 * both with the base class under their control numbers.
 */
#include "pages/dialog_shuntex.h"

#include <QLabel>
#include <QRadioButton>

#include "pages/dialog_units.h"

CDialogShuntex::CDialogShuntex(QWidget* parent, const DeviceProfile& profile)
    : CDevicePage(shuntex::kInstrument.page_layout(), profile, parent) {
  static constexpr int kRadios[] = {1079, 1080, 1081};
  static constexpr int kLabels[] = {1076, 1077, 1078};
  for (int i = 0; i < 3; ++i) {
    const int y = DialogY(130) + 30 * i;
    // All three share the page as parent, so Qt lets only one be checked at a time.
    auto* radio = new QRadioButton(this);
    radio->setGeometry(DialogX(248), y, 20, 20);
    auto* label = new QLabel(QStringLiteral("LED%1").arg(i + 1), this);
    label->setGeometry(DialogX(248) + 24, y, 80, 20);
    label->setBuddy(radio);
    radio->setAccessibleName(label->text());
    RegisterPlainControl(kRadios[i], radio);
    RegisterPlainControl(kLabels[i], label);
  }
}
