#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "boxlink/link_status.h"
#include "boxlink/mervox_box.h"
#include "boxlink/update_listener.h"
#include "runtime/host_ui.h"

// The main window's side of the box link: the box itself, the status text
// of the caption bar, the firmware update command with its busy flag, and
// the reaction to HID interfaces coming and going.
//
// A box may take seconds to answer, or never answer at all, so the window
// only hands out requests: connect, device change, update. One worker
// thread owns the box and carries them out one at a time, so a device
// change during an update waits for the update instead of closing the link
// under it. The window and the worker meet in one request block under one
// mutex; the worker sleeps on a condition variable until there is work.
// Message boxes and the progress bar go through Host().
class BoxLinkController final : private UpdateListener {
 public:
  // Called on the worker with the text each time a connect sets the status
  // text (also when it stays the same).
  using StatusListener = std::function<void(const std::string& text)>;

  // app_language: 9 English, anything else Chinese.
  explicit BoxLinkController(std::uint16_t app_language);
  // Drops the requests not yet begun and stops a running update at its
  // next page boundary, then waits for the worker.
  ~BoxLinkController() override;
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
  bool UpdateBusy() const;
  // The window is about to close during an update: the flow ends at the
  // next page boundary.
  void StopUpdate() { box_.RequestStop(); }
  // No request waits and none is being carried out, at the moment of the
  // call: every request made before it has been carried out.
  bool Idle() const;

  // The steps themselves, on the calling thread; the worker runs them.
  // Connects and sets the status text; true when the box was identified.
  bool RunConnect();
  void RunDeviceChange();
  void RunUpdate();

  MervoxBox& Box() { return box_; }

 private:
  // What the window has asked for and the worker has not yet taken, and
  // what the worker is doing; guarded by mutex_.
  struct Requests {
    bool connect = false;
    std::uint32_t device_changes = 0;
    bool update = false;
    bool working = false;
    // The busy flag: set by the update command, cleared when the update ends.
    bool busy = false;
  };
  enum class Job { kConnect, kDeviceChange, kUpdate };

  void WorkerLoop(std::stop_token stop);
  // Under the lock: the next job, marked as being worked on.
  std::optional<Job> TakeJob();
  void SetStatus(LinkStatus status);

  // The window's progress bar follows the update; the flow's lines are
  // shown nowhere.
  void Line(std::string_view) override {}
  void ProgressRange(int maximum) override { Host().SetProgressRange(maximum); }
  void ProgressPos(int position) override { Host().SetProgressPos(position); }
  void ProgressText(std::string_view text) override { Host().SetProgressText(text); }
  void Finished(const UpdateResult& result) override;

  const std::uint16_t app_language_;
  MervoxBox box_;
  std::atomic<LinkStatus> status_{LinkStatus::kOffline};
  StatusListener listener_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  Requests requests_;
  // Last: the worker uses everything above.
  std::jthread worker_;
};
