#pragma once

#include "devices/voltaro/voltaro_profile.h"
#include "pages/device_page.h"

// The DC power supply: a 480 x 320 LCD, four function keys and two knobs,
// all with hold codes, and the output radio buttons of the other supply
// variants, which the task hides or shows as it starts.
class CDialogVoltaro : public CDevicePage {
  Q_OBJECT

 public:
  explicit CDialogVoltaro(QWidget* parent = nullptr, const DeviceProfile& profile = VoltaroProfile());
};
