#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "boxlink/link_status.h"
#include "boxlink/mervox_box.h"

// The main window's side of the box link: the box itself, the status text
// of the caption bar, the firmware update command with its busy flag, and
// the reaction to HID interfaces coming and going.
//
// A box may take seconds to answer, or never answer at all, so the window
// only hands out requests: connect, device change, update. One worker
// thread owns the box and carries them out one at a time, so a device
// change during an update waits for the update instead of closing the link
// under it. Message boxes and the progress bar go through Host().
class BoxLinkController {
 public:
  // Called on the worker with the text each time a connect sets the status
  // text (also when it stays the same).
  using StatusListener = std::function<void(const std::string& text)>;

  // app_language: 9 English, anything else Chinese.
  explicit BoxLinkController(std::uint16_t app_language);
  // Drops the requests not yet begun and stops a running update at its
  // next page boundary, then waits for the worker.
  ~BoxLinkController();
  BoxLinkController(const BoxLinkController&) = delete;
  BoxLinkController& operator=(const BoxLinkController&) = delete;

  // Set before Start().
  void SetStatusListener(StatusListener listener) { listener_ = std::move(listener); }
  std::string StatusText() const;

  // Start-up: no callback, watch hot-plug, then ask for a connect.
  void Start();
  // Readable while hot-plug events wait (watch it for reading); -1 when the
  // system offers none.
  int HotPlugFd() const { return box_.NotificationFd(); }
  // Takes every waiting arrival and removal, one device change each.
  void HandleHotPlugEvents();
  // One arrival or removal of some HID interface.
  void OnDeviceChange();
  // The update button. Ignored while an update is asked for or runs.
  void UpdateCommand();
  bool UpdateBusy() const { return busy_.load(std::memory_order_acquire) == 1; }
  // The window is about to close during an update: the flow ends at the
  // next page boundary.
  void StopUpdate() { box_.RequestStop(); }
  // No request waits and none is being carried out.
  bool Idle() const;

  // The steps themselves, on the calling thread; the worker runs them.
  // Connects and sets the status text; true when the box was identified.
  bool RunConnect();
  void RunDeviceChange();
  void RunUpdate();

  MervoxBox& Box() { return box_; }

 private:
  void WorkerLoop();
  bool TakeRequest();
  void Wake();
  void SetStatus(LinkStatus status);

  const std::uint16_t app_language_;
  MervoxBox box_;
  std::atomic<LinkStatus> status_{LinkStatus::kOffline};
  StatusListener listener_;
  std::atomic<std::uint8_t> busy_{0};
  // Requests from the window to the worker.
  std::atomic<std::uint8_t> connect_wanted_{0};
  std::atomic<std::uint32_t> device_changes_{0};
  std::atomic<std::uint8_t> update_wanted_{0};
  std::atomic<std::uint8_t> closing_{0};
  std::atomic<std::uint8_t> working_{0};
  std::atomic<std::uint32_t> wake_{0};
  std::thread worker_;
};
