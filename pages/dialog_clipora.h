#pragma once

#include "devices/clipora/clipora_profile.h"
#include "pages/device_page.h"

// The power clip: its body picture around a portrait LCD and three round
// keys that post codes like the other pages' function keys, on click and
// every 500 ms while held; a press that posted its hold code posts no click.
class CDialogClipora : public CDevicePage {
  Q_OBJECT

 public:
  explicit CDialogClipora(QWidget* parent = nullptr, const DeviceProfile& profile = CliporaProfile());
};
