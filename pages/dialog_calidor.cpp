#include "pages/dialog_calidor.h"

#include "pages/knob_keys.h"
#include "pages/page_colors.h"

namespace {

DevicePageLayout CalidorLayout() {
  DevicePageLayout layout{.template_number = 153, .background = DialogPageColor(), .bezel = Bezel::kFramedLcd,
                          .lcd_origin = {20, 10}, .keys = {}};
  AddFunctionKeyRow(layout.keys, {1017, 1018, 1019, 1020}, 176, false);
  AddTwoKnobs(layout.keys, {1091, 1092, 1093}, {1094, 1095, 1096}, false);
  return layout;
}

}  // namespace

CDialogCalidor::CDialogCalidor(QWidget* parent, const DeviceProfile& profile)
    : CDevicePage(CalidorLayout(), profile, parent) {}
