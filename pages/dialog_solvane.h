#pragma once

#include "devices/solvane/solvane_profile.h"
#include "pages/device_page.h"

// The two-channel soldering station: a 320 x 240 LCD and six dark keys in
// two rows, all with hold codes.
class CDialogSolvane : public CDevicePage {
  Q_OBJECT

 public:
  explicit CDialogSolvane(QWidget* parent = nullptr, const DeviceProfile& profile = SolvaneProfile());
};
