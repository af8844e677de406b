#pragma once

#include "devices/calidor/calidor_profile.h"
#include "pages/device_page.h"

// The hot-air station: laid out like the power supply, on the dialog
// colour, and without any hold codes.
class CDialogCalidor : public CDevicePage {
  Q_OBJECT

 public:
  explicit CDialogCalidor(QWidget* parent = nullptr, const DeviceProfile& profile = CalidorProfile());
};
