#pragma once

#include "devices/corvane/corvane_profile.h"
#include "pages/device_page.h"

// The six-port bench monitor: a 320 x 240 LCD, one knob and the four bench
// buttons.
class CDialogCorvane : public CDevicePage {
  Q_OBJECT

 public:
  explicit CDialogCorvane(QWidget* parent = nullptr, const DeviceProfile& profile = CorvaneProfile());

 public slots:
  void OnTest1();
  void OnReadSyscfg();
  void OnSyscfg1();
  void OnAlgo();
};
