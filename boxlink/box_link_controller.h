#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "boxlink/link_status.h"
#include "boxlink/mervox_box.h"

// The main window's side of the box link: the box itself, the status text
// of the caption bar, the firmware update command with its busy flag and
// worker, and the reaction to HID interfaces coming and going. Everything
// here runs on the window's thread except the update worker; message boxes
// and the progress bar go through Host().
class BoxLinkController {
 public:
  using StatusListener = std::function<void(const std::string& text)>;

  // app_language: 9 English, anything else Chinese.
  explicit BoxLinkController(std::uint16_t app_language);
  // Waits for a running update to end.
  ~BoxLinkController();
  BoxLinkController(const BoxLinkController&) = delete;
  BoxLinkController& operator=(const BoxLinkController&) = delete;

  // Called with the new text after every change of the status text.
  void SetStatusListener(StatusListener listener) { listener_ = std::move(listener); }
  const std::string& StatusText() const { return status_text_; }

  // Start-up: no callback, watch hot-plug, connect.
  void Start();
  // Readable while hot-plug events wait (watch it for reading); -1 when the
  // system offers none.
  int HotPlugFd() const { return box_.NotificationFd(); }
  // Handles every waiting arrival and removal, one device change each.
  void HandleHotPlugEvents();
  // One arrival or removal of some HID interface.
  void OnDeviceChange();
  // Connects and sets the status text; true when the box was identified.
  bool RunConnect();
  // The update button.
  void UpdateCommand();
  bool UpdateBusy() const { return busy_.load(std::memory_order_acquire) == 1; }

  MervoxBox& Box() { return box_; }

 private:
  void UpdateWorker();
  void SetStatus(LinkStatus status);

  const std::uint16_t app_language_;
  MervoxBox box_;
  std::string status_text_;
  StatusListener listener_;
  std::atomic<std::uint8_t> busy_{0};
  std::thread worker_;
};
