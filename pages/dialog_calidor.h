#pragma once

#include "devices/calidor/calidor_profile.h"
#include "pages/device_page.h"

// The hot-air station: laid out like the power supply, on the dialog
// colour, and without any hold codes. Its long codes come from the keyboard
// instead: Shift with F1 to F4, or with Space on a knob that has the focus.
// A right click on the LCD offers the station's own events.
class CDialogCalidor : public CDevicePage {
  Q_OBJECT

 public:
  explicit CDialogCalidor(QWidget* parent = nullptr, const DeviceProfile& profile = CalidorProfile());

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
