#pragma once

#include <span>

#include "devices/calidor/calidor_profile.h"
#include "pages/device_page.h"

// Something the station itself does, which no key of the page posts: the
// handle going into its stand or out of it, the power switched off or back
// on, the factory service screen. Labels in English and Chinese.
struct CalidorStationEvent {
  const char* english;
  const char* chinese;
  void (*happen)();  // sets the station's readings and posts its codes
};
std::span<const CalidorStationEvent> CalidorStationEvents();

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
