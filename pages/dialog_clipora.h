#pragma once

#include "devices/clipora/clipora_profile.h"
#include "pages/device_page.h"

// The power clip: its body picture around a portrait LCD and three round
// keys that post no codes; the first only answers with a message.
class CDialogClipora : public CDevicePage {
  Q_OBJECT

 public:
  explicit CDialogClipora(QWidget* parent = nullptr, const DeviceProfile& profile = CliporaProfile());

 protected:
  void OnKeyClicked(const PageKey& key) override;
};
