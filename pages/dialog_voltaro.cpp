/*
 * Adds three output radio buttons with text labels to the instrument page, and registers each
 * under its own control number so the base class knows them.
 */
#include "pages/dialog_voltaro.h"

#include <QLabel>
#include <QRadioButton>

#include "pages/dialog_units.h"

namespace {

struct OutputChoice {
  int radio;
  int label;
  const char* text;
};
constexpr OutputChoice kOutputChoices[] = {{1070, 1073, "Main.V"}, {1071, 1054, "Main.A"}, {1072, 1074, "USB.Adj"}};

}  // namespace

CDialogVoltaro::CDialogVoltaro(QWidget* parent, const DeviceProfile& profile)
    : CDevicePage(voltaro::kInstrument.page_layout(), profile, parent) {
  // Rows are stepped in pixels, at 20, 50 and 80; only the left edge comes from dialog units. The
  // label starts 4 pixels after the 20 pixel wide radio button.
  int y = 20;
  for (const OutputChoice& choice : kOutputChoices) {
    auto* radio = new QRadioButton(this);
    radio->setGeometry(DialogX(305), y, 20, 20);
    auto* label = new QLabel(QString::fromLatin1(choice.text), this);
    label->setGeometry(DialogX(305) + 24, y, 80, 20);
    label->setBuddy(radio);
    radio->setAccessibleName(label->text());
    RegisterPlainControl(choice.radio, radio);
    RegisterPlainControl(choice.label, label);
    y += 30;
  }
}
