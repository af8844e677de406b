#pragma once

#include "platform/hid_backend.h"

struct udev;
struct udev_monitor;

// HID interfaces as hidraw nodes found through libudev, with the USB ids of
// the device they belong to. The hot-plug monitor is created and drained on
// the thread that runs the main window; the rest may run anywhere.
class UdevHidBackend final : public HidBackend {
 public:
  UdevHidBackend() = default;
  ~UdevHidBackend() override;
  UdevHidBackend(const UdevHidBackend&) = delete;
  UdevHidBackend& operator=(const UdevHidBackend&) = delete;

  std::optional<HidInterfaceInfo> InterfaceAt(int index) override;
  std::unique_ptr<HidConnection> OpenExclusive(const std::string& path) override;
  int WatchHotPlug() override;
  std::optional<HotPlugEvent> NextHotPlugEvent() override;

 private:
  udev* monitor_udev_ = nullptr;
  udev_monitor* monitor_ = nullptr;
};
