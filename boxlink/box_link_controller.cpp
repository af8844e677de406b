#include "boxlink/box_link_controller.h"

#include "boxlink/update_session.h"

BoxLinkController::BoxLinkController(std::uint16_t app_language)
    : app_language_(app_language), worker_([this](std::stop_token stop) { WorkerLoop(std::move(stop)); }) {}

BoxLinkController::~BoxLinkController() {
  box_.RequestStop();
  worker_.request_stop();  // wakes the worker; requests not begun are dropped
  worker_.join();
}

std::string BoxLinkController::StatusText() const {
  return std::string(LinkStatusText(status_.load(std::memory_order_acquire), app_language_));
}

void BoxLinkController::Start() {
  box_.SetCallback(nullptr);
  box_.ClearNotification();
  box_.RegisterNotification();
  {
    const std::lock_guard lock(mutex_);
    requests_.connect = true;
  }
  wake_.notify_one();
}

void BoxLinkController::HandleHotPlugEvents() {
  while (ActiveHidBackend().NextHotPlugEvent()) OnDeviceChange();
}

void BoxLinkController::OnDeviceChange() {
  {
    const std::lock_guard lock(mutex_);
    ++requests_.device_changes;
  }
  wake_.notify_one();
}

void BoxLinkController::UpdateCommand() {
  {
    // The busy flag is the window's: set here, so that a second press before
    // the worker has even begun is ignored as well.
    const std::lock_guard lock(mutex_);
    if (requests_.busy) return;
    requests_.busy = true;
    requests_.update = true;
  }
  wake_.notify_one();
}

bool BoxLinkController::UpdateBusy() const {
  const std::lock_guard lock(mutex_);
  return requests_.busy;
}

bool BoxLinkController::Idle() const {
  const std::lock_guard lock(mutex_);
  return !requests_.working && !requests_.connect && requests_.device_changes == 0 && !requests_.update;
}

std::optional<BoxLinkController::Job> BoxLinkController::TakeJob() {
  std::optional<Job> job;
  if (requests_.connect) {
    requests_.connect = false;
    job = Job::kConnect;
  } else if (requests_.device_changes > 0) {
    --requests_.device_changes;
    job = Job::kDeviceChange;
  } else if (requests_.update) {
    requests_.update = false;
    job = Job::kUpdate;
  }
  requests_.working = job.has_value();
  return job;
}

void BoxLinkController::WorkerLoop(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    std::optional<Job> job;
    wake_.wait(lock, stop, [&] { return (job = TakeJob()).has_value(); });
    if (stop.stop_requested()) break;
    lock.unlock();
    switch (*job) {
      case Job::kConnect: RunConnect(); break;
      case Job::kDeviceChange: RunDeviceChange(); break;
      case Job::kUpdate: RunUpdate(); break;
    }
    lock.lock();
    requests_.working = false;
  }
  // An update asked for but never begun is not running either.
  requests_ = Requests{};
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
  // The window shows no result: the flow's message boxes and the status
  // text tell the user.
  UpdateSession(box_, *this).Run(UpdateSession::Reach::kOneFlow);
}

void BoxLinkController::Finished(const UpdateResult&) {
  const std::lock_guard lock(mutex_);
  requests_.busy = false;
}
