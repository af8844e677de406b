#include "pages/dialog_voltaro.h"

#include <QLabel>
#include <QRadioButton>

#include "pages/knob_keys.h"
#include "pages/page_colors.h"

namespace {

DevicePageLayout VoltaroLayout() {
  DevicePageLayout layout{.template_number = 154, .background = WhitePageColor(), .bezel = Bezel::kFramedLcd,
                          .lcd_origin = {20, 10}, .keys = {}};
  AddFunctionKeyRow(layout.keys, {1058, 1059, 1060, 1061}, 171, true);
  AddTwoKnobs(layout.keys, {1065, 1064, 1066}, {1068, 1067, 1069}, true);
  return layout;
}

struct OutputChoice {
  int radio;
  int label;
  const char* text;
};
constexpr OutputChoice kOutputChoices[] = {{1070, 1073, "Main.V"}, {1071, 1054, "Main.A"}, {1072, 1074, "USB.Adj"}};

}  // namespace

CDialogVoltaro::CDialogVoltaro(QWidget* parent, const DeviceProfile& profile)
    : CDevicePage(VoltaroLayout(), profile, parent) {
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
