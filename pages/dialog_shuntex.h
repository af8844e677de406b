#pragma once

#include "devices/shuntex/shuntex_profile.h"
#include "pages/device_page.h"

// The short killer: a 320 x 240 LCD, one knob and three LED radio buttons.
class CDialogShuntex : public CDevicePage {
  Q_OBJECT

 public:
  explicit CDialogShuntex(QWidget* parent = nullptr, const DeviceProfile& profile = ShuntexProfile());
};
