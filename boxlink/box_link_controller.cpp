#include "boxlink/box_link_controller.h"

#include "boxlink/firmware_image.h"
#include "boxlink/update_flow.h"

BoxLinkController::BoxLinkController(std::uint16_t app_language)
    : app_language_(app_language), worker_([this] { WorkerLoop(); }) {}

BoxLinkController::~BoxLinkController() {
  closing_.store(1, std::memory_order_release);
  box_.RequestStop();
  Wake();
  worker_.join();
}

std::string BoxLinkController::StatusText() const {
  return std::string(LinkStatusText(status_.load(std::memory_order_acquire), app_language_));
}

void BoxLinkController::Start() {
  box_.SetCallback(nullptr);
  box_.ClearNotification();
  box_.RegisterNotification();
  connect_wanted_.store(1, std::memory_order_release);
  Wake();
}

void BoxLinkController::HandleHotPlugEvents() {
  while (ActiveHidBackend().NextHotPlugEvent()) OnDeviceChange();
}

void BoxLinkController::OnDeviceChange() {
  device_changes_.fetch_add(1, std::memory_order_acq_rel);
  Wake();
}

void BoxLinkController::UpdateCommand() {
  // The busy flag is the window's: set here, so that a second press before
  // the worker has even begun is ignored as well.
  std::uint8_t idle = 0;
  if (!busy_.compare_exchange_strong(idle, 1, std::memory_order_acq_rel)) return;
  update_wanted_.store(1, std::memory_order_release);
  Wake();
}

bool BoxLinkController::Idle() const {
  return working_.load(std::memory_order_acquire) == 0 && connect_wanted_.load(std::memory_order_acquire) == 0 &&
         device_changes_.load(std::memory_order_acquire) == 0 && update_wanted_.load(std::memory_order_acquire) == 0;
}

void BoxLinkController::Wake() {
  wake_.fetch_add(1, std::memory_order_acq_rel);
  wake_.notify_one();
}

void BoxLinkController::WorkerLoop() {
  for (;;) {
    const std::uint32_t seen = wake_.load(std::memory_order_acquire);
    if (closing_.load(std::memory_order_acquire)) break;
    // Marked busy before a request is taken, so Idle() never sees a gap.
    working_.store(1, std::memory_order_release);
    const bool did = TakeRequest();
    working_.store(0, std::memory_order_release);
    if (!did) wake_.wait(seen, std::memory_order_acquire);
  }
  // An update asked for but never begun is not running either.
  busy_.store(0, std::memory_order_release);
}

bool BoxLinkController::TakeRequest() {
  if (connect_wanted_.exchange(0, std::memory_order_acq_rel)) {
    RunConnect();
    return true;
  }
  std::uint32_t changes = device_changes_.load(std::memory_order_acquire);
  while (changes > 0 && !device_changes_.compare_exchange_weak(changes, changes - 1, std::memory_order_acq_rel)) {
  }
  if (changes > 0) {
    RunDeviceChange();
    return true;
  }
  if (update_wanted_.exchange(0, std::memory_order_acq_rel)) {
    RunUpdate();
    return true;
  }
  return false;
}

void BoxLinkController::RunDeviceChange() {
  // Some other device came or went: a box that is still there stays
  // connected as it is. Only its own removal takes it offline.
  if (box_.Connected() && box_.DevicePresent()) return;
  RunConnect();
}

bool BoxLinkController::RunConnect() {
  const int mode = box_.Connect();
  box_.SetMode(mode);
  if (!box_.Connected()) {
    SetStatus(LinkStatus::kOffline);
    return false;
  }
  if (mode == 0) SetStatus(LinkStatus::kBootMode);
  if (mode == 1) SetStatus(LinkStatus::kOnline);
  return box_.Identify();
}

void BoxLinkController::SetStatus(LinkStatus status) {
  status_.store(status, std::memory_order_release);
  if (listener_) listener_(StatusText());
}

void BoxLinkController::RunUpdate() {
  if (box_.Mode() < 0) {
    busy_.store(0, std::memory_order_release);
    return;
  }
  if (!LoadFirmwareImage(box_)) {
    // Not busy any more while the user reads why.
    busy_.store(0, std::memory_order_release);
    Host().ShowMessage("Load source code failed!");
    return;
  }
  box_.SetProgressBar(&Host());
  // The window shows no result: the flow's message boxes and the status
  // text tell the user.
  RunUpdateFlow(box_);
  busy_.store(0, std::memory_order_release);
}
