/*
 * Lists hidraw nodes through libudev and reports their coming and going. Each InterfaceAt call
 * scans afresh, so an index holds only for the list as it stands during that call. Hot-plug events
 * need WatchHotPlug first: it sets up one monitor, kept until the backend is destroyed, whose
 * descriptor tells when to call NextHotPlugEvent.
 */
#include "platform/udev_hid_backend.h"

#include <libudev.h>

#include <cstdlib>
#include <cstring>

#include "platform/hid_hidraw_connection.h"

namespace {

// Drops the one reference a UdevPtr holds, so the early returns below need no clean-up of their
// own.
struct UdevDeleter {
  void operator()(udev* u) const { udev_unref(u); }
  void operator()(udev_enumerate* e) const { udev_enumerate_unref(e); }
  void operator()(udev_device* d) const { udev_device_unref(d); }
};
template <typename T>
using UdevPtr = std::unique_ptr<T, UdevDeleter>;

// Sysfs gives ids as hex text without a prefix: "1a2b" becomes 0x1A2B. A missing attribute counts
// as 0.
std::uint16_t HexId(const char* text) {
  if (text == nullptr) return 0;
  return static_cast<std::uint16_t>(std::strtoul(text, nullptr, 16));
}

}  // namespace

UdevHidBackend::~UdevHidBackend() {
  if (monitor_) udev_monitor_unref(monitor_);
  if (monitor_udev_) udev_unref(monitor_udev_);
}

std::optional<HidInterfaceInfo> UdevHidBackend::InterfaceAt(int index) {
  if (index < 0) return std::nullopt;
  UdevPtr<udev> context(udev_new());
  if (!context) return std::nullopt;
  UdevPtr<udev_enumerate> enumerate(udev_enumerate_new(context.get()));
  if (!enumerate || udev_enumerate_add_match_subsystem(enumerate.get(), "hidraw") < 0 ||
      udev_enumerate_scan_devices(enumerate.get()) < 0) {
    return std::nullopt;
  }
  udev_list_entry* entry = udev_enumerate_get_list_entry(enumerate.get());
  // Stops at the end of the list, so an index past it leaves entry null.
  for (int i = 0; entry != nullptr && i < index; ++i) entry = udev_list_entry_get_next(entry);
  if (entry == nullptr) return std::nullopt;

  UdevPtr<udev_device> device(udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(entry)));
  const char* node = device ? udev_device_get_devnode(device.get()) : nullptr;
  if (node == nullptr) return std::nullopt;
  HidInterfaceInfo info;
  // The node string belongs to the device object; the path keeps its own copy.
  info.path = node;
  // Interfaces not on USB (Bluetooth, I2C) keep ids 0 and are never a box.
  // The parent belongs to the child and must not be released here.
  udev_device* usb = udev_device_get_parent_with_subsystem_devtype(device.get(), "usb", "usb_device");
  if (usb != nullptr) {
    info.vendor_id = HexId(udev_device_get_sysattr_value(usb, "idVendor"));
    info.product_id = HexId(udev_device_get_sysattr_value(usb, "idProduct"));
  }
  return info;
}

std::unique_ptr<HidConnection> UdevHidBackend::OpenExclusive(const std::string& path) {
  return HidrawConnection::OpenExclusive(path);
}

int UdevHidBackend::WatchHotPlug() {
  if (monitor_ == nullptr) {
    if (monitor_udev_ == nullptr) monitor_udev_ = udev_new();
    if (monitor_udev_ == nullptr) return -1;
    // The "udev" source delivers events after the udev rules have run, unlike "kernel", which
    // sends them before.
    udev_monitor* monitor = udev_monitor_new_from_netlink(monitor_udev_, "udev");
    if (monitor == nullptr) return -1;
    if (udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor) < 0) {
      udev_monitor_unref(monitor);
      return -1;
    }
    // Stored only when fully set up, so a later call tries again after a failure, reusing the
    // context.
    monitor_ = monitor;
  }
  return udev_monitor_get_fd(monitor_);
}

std::optional<HotPlugEvent> UdevHidBackend::NextHotPlugEvent() {
  if (monitor_ == nullptr) return std::nullopt;
  // The monitor's socket does not block: no device means nothing waits.
  while (UdevPtr<udev_device> device{udev_monitor_receive_device(monitor_)}) {
    const char* action = udev_device_get_action(device.get());
    // Events without an action, or with one other than add and remove, are used up and skipped.
    if (action == nullptr) continue;
    if (std::strcmp(action, "add") == 0) return HotPlugEvent::kArrival;
    if (std::strcmp(action, "remove") == 0) return HotPlugEvent::kRemoval;
  }
  return std::nullopt;
}
