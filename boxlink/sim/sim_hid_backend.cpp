/*
 * Plays a HID bus in memory: a write is handled by the box on the caller's thread, its replies are
 * queued on the open interface's link, and a read takes them off or sleeps on the shared condition
 * variable. Plugging and pulling queue hot-plug events and tick an eventfd the host can poll.
 * Whoever changes something a sleeper waits for notifies changed_ under mutex_. Slots are added
 * but not erased, so an index into them stays good while their addresses may move. Connections
 * refer back to the bus, which must outlive them.
 */
#include "boxlink/sim/sim_hid_backend.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

// What one open interface shares with the bus: the box's reports on their
// way to the host, and whether the device or the reads have ended.
struct SimHidBackend::Link {
  // An index, as a pointer into slots_ would dangle once another device is plugged in and the
  // vector grows.
  std::size_t slot = 0;
  std::deque<std::vector<std::uint8_t>> input;
  bool dead = false;
  bool cancelled = false;
};

class SimHidBackend::Connection final : public HidConnection {
 public:
  Connection(SimHidBackend& bus, std::shared_ptr<Link> link) : bus_(bus), link_(std::move(link)) {}

  ~Connection() override {
    std::lock_guard lock(bus_.mutex_);
    // A dead link's slot may already be open again for the box that came back.
    if (!link_->dead) bus_.slots_[link_->slot].open = false;
    std::erase(bus_.links_, link_);
    bus_.changed_.notify_all();
  }

  std::optional<HidReportLengths> ReportLengths() override {
    std::lock_guard lock(bus_.mutex_);
    const SimBox* box = bus_.slots_[link_->slot].box;
    if (box == nullptr) return HidReportLengths{8, 8, 0};
    return box->config().lengths;
  }

  HidReadResult Read(std::span<std::uint8_t> buffer, int timeout_ms) override {
    std::unique_lock lock(bus_.mutex_);
    bus_.last_read_timeout_ = timeout_ms;
    ++bus_.read_calls_;
    // The cap can only shorten the wait: with a cap of 20, a time-out of 1000 waits 20 ms, one of
    // 5 still 5.
    const int wait = bus_.read_wait_cap_ms_ >= 0 ? std::min(timeout_ms, bus_.read_wait_cap_ms_) : timeout_ms;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait);
    for (;;) {
      if (link_->cancelled) return {};
      // Reports already sent are handed out even after the box has gone.
      if (!link_->input.empty()) {
        std::vector<std::uint8_t> report = std::move(link_->input.front());
        link_->input.pop_front();
        // An empty report has no bytes, and not even an address to copy from.
        const std::size_t n = std::min(report.size(), buffer.size());
        if (n > 0) std::memcpy(buffer.data(), report.data(), n);
        return {HidIo::kOk, n};
      }
      if (link_->dead) return {};
      // Counted under the lock that the wait gives up, so Quiet sees a read here only once it is
      // parked or just woken.
      ++bus_.parked_reads_;
      const bool woken = bus_.changed_.wait_until(
          lock, deadline, [this] { return link_->cancelled || link_->dead || !link_->input.empty(); });
      --bus_.parked_reads_;
      if (!woken) return {HidIo::kTimeout, 0};
    }
  }

  HidIo Write(std::span<const std::uint8_t> report, int) override {
    std::unique_lock lock(bus_.mutex_);
    SimBox* box = bus_.slots_[link_->slot].box;
    if (link_->dead) return HidIo::kFailed;
    if (box == nullptr) return HidIo::kOk;
    SimResponse response = box->Handle(report);
    if (response.refused) return HidIo::kFailed;
    if (response.hold) {
      // Remembering the count instead of testing a flag lets one release free every write already
      // held: those that noted 4 go on at 5, while a write held later waits for 6.
      const std::uint64_t release = bus_.write_releases_;
      ++bus_.held_writes_;
      bus_.changed_.notify_all();
      bus_.changed_.wait(lock, [&] { return bus_.write_releases_ != release; });
      --bus_.held_writes_;
    }
    // The wait gave up the lock, so the box may have been pulled meanwhile and slots_ may have
    // grown; hence this second check and the fresh slot lookup.
    if (link_->dead) return HidIo::kFailed;
    // Replies go in before the box leaves, so the host can still read the answer to the command
    // that restarted it.
    for (std::vector<std::uint8_t>& reply : response.reports) link_->input.push_back(std::move(reply));
    Slot& slot = bus_.slots_[link_->slot];
    if (response.after == SimResponse::After::kRestart) {
      bus_.TakeOff(slot);
      bus_.restarting_.push_back(link_->slot);
    } else if (response.after == SimResponse::After::kUnplug) {
      bus_.TakeOff(slot);
    }
    bus_.changed_.notify_all();
    return HidIo::kOk;
  }

  void CancelReads() override {
    std::lock_guard lock(bus_.mutex_);
    link_->cancelled = true;
    bus_.changed_.notify_all();
  }

  bool FlushInput() override {
    std::lock_guard lock(bus_.mutex_);
    link_->input.clear();
    return !link_->dead;
  }

  bool StillPresent() override {
    std::lock_guard lock(bus_.mutex_);
    return !link_->dead;
  }

 private:
  SimHidBackend& bus_;
  std::shared_ptr<Link> link_;
};

// Non-blocking, because NextHotPlugEvent reads the counter while holding the lock and may find it
// zero.
SimHidBackend::SimHidBackend() : event_fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

SimHidBackend::~SimHidBackend() {
  if (event_fd_ >= 0) close(event_fd_);
}

SimHidBackend::Slot* SimHidBackend::SlotOf(const std::string& path) {
  for (Slot& slot : slots_) {
    if (slot.path == path) return &slot;
  }
  return nullptr;
}

SimHidBackend::Slot* SimHidBackend::SlotOf(const SimBox& box) {
  for (Slot& slot : slots_) {
    if (slot.box == &box) return &slot;
  }
  return nullptr;
}

void SimHidBackend::Signal(HotPlugEvent event) {
  events_.push_back(event);
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = write(event_fd_, &one, sizeof one);
}

// The caller holds mutex_ and must notify changed_ afterwards, or reads parked on the links killed
// here sleep on to their deadline.
void SimHidBackend::TakeOff(Slot& slot) {
  slot.present = false;
  slot.open = false;
  const auto index = static_cast<std::size_t>(&slot - slots_.data());
  for (const std::shared_ptr<Link>& link : links_) {
    if (link->slot == index) link->dead = true;
  }
  Signal(HotPlugEvent::kRemoval);
}

// A known box gets its old slot and path back; a new one is named by the slot count, so the third
// device is /sim/hidraw2.
std::string SimHidBackend::Plug(SimBox& box) {
  std::lock_guard lock(mutex_);
  Slot* slot = SlotOf(box);
  if (slot == nullptr) {
    slots_.push_back(
        {"/sim/hidraw" + std::to_string(slots_.size()), box.config().vendor_id, box.config().product_id, &box});
    slot = &slots_.back();
  }
  slot->present = true;
  Signal(HotPlugEvent::kArrival);
  return slot->path;
}

void SimHidBackend::Unplug(SimBox& box) {
  std::lock_guard lock(mutex_);
  if (Slot* slot = SlotOf(box); slot && slot->present) TakeOff(*slot);
  changed_.notify_all();
}

std::string SimHidBackend::PlugOther(std::uint16_t vendor_id, std::uint16_t product_id) {
  std::lock_guard lock(mutex_);
  slots_.push_back({"/sim/hidraw" + std::to_string(slots_.size()), vendor_id, product_id, nullptr});
  Signal(HotPlugEvent::kArrival);
  return slots_.back().path;
}

void SimHidBackend::Remove(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (Slot* slot = SlotOf(path); slot && slot->present) TakeOff(*slot);
  changed_.notify_all();
}

void SimHidBackend::HoldElsewhere(const std::string& path, bool held) {
  std::lock_guard lock(mutex_);
  if (Slot* slot = SlotOf(path)) slot->held_elsewhere = held;
}

void SimHidBackend::AddFault(SimBox& box, SimFault fault) {
  std::lock_guard lock(mutex_);
  box.AddFault(fault);
}

void SimHidBackend::SendFromBox(SimBox& box, std::vector<std::uint8_t> report) {
  std::lock_guard lock(mutex_);
  const Slot* slot = SlotOf(box);
  if (slot == nullptr) return;
  const auto index = static_cast<std::size_t>(slot - slots_.data());
  for (const std::shared_ptr<Link>& link : links_) {
    // A dead link can linger beside a new one for the same slot until its connection is destroyed,
    // so it must be passed over.
    if (link->slot == index && !link->dead) {
      link->input.push_back(std::move(report));
      break;
    }
  }
  changed_.notify_all();
}

void SimHidBackend::SetReadWaitCap(int ms) {
  std::lock_guard lock(mutex_);
  read_wait_cap_ms_ = ms;
}

void SimHidBackend::ReleaseHeldWrites() {
  std::lock_guard lock(mutex_);
  ++write_releases_;
  changed_.notify_all();
}

int SimHidBackend::HeldWrites() const {
  std::lock_guard lock(mutex_);
  return held_writes_;
}

bool SimHidBackend::Quiet() const {
  std::lock_guard lock(mutex_);
  bool live = false;
  for (const std::shared_ptr<Link>& link : links_) {
    // Queued reports on a dead link count as well, since Read still hands them out.
    if (!link->input.empty() && !link->cancelled) return false;
    live = live || (!link->dead && !link->cancelled);
  }
  return parked_reads_ > 0 || !live;
}

int SimHidBackend::LastReadTimeout() const {
  std::lock_guard lock(mutex_);
  return last_read_timeout_;
}

long SimHidBackend::ReadCalls() const {
  std::lock_guard lock(mutex_);
  return read_calls_;
}

std::optional<HidInterfaceInfo> SimHidBackend::InterfaceAt(int index) {
  std::lock_guard lock(mutex_);
  int seen = 0;
  for (const Slot& slot : slots_) {
    if (!slot.present) continue;
    // The index counts present slots only: with the middle one of three gone, index 1 names the
    // third.
    if (seen++ == index) return HidInterfaceInfo{slot.path, slot.vendor_id, slot.product_id};
  }
  return std::nullopt;
}

std::unique_ptr<HidConnection> SimHidBackend::OpenExclusive(const std::string& path) {
  std::lock_guard lock(mutex_);
  Slot* slot = SlotOf(path);
  if (slot == nullptr || !slot->present || slot->open || slot->held_elsewhere) return nullptr;
  slot->open = true;
  auto link = std::make_shared<Link>();
  link->slot = static_cast<std::size_t>(slot - slots_.data());
  links_.push_back(link);
  return std::make_unique<Connection>(*this, std::move(link));
}

int SimHidBackend::WatchHotPlug() { return event_fd_; }

std::optional<HotPlugEvent> SimHidBackend::NextHotPlugEvent() {
  std::lock_guard lock(mutex_);
  // After a restart the queue holds the removal: the first call returns it, the second puts the
  // box back and returns the arrival, the third returns nullopt.
  if (events_.empty() && !restarting_.empty()) {
    // The host has seen the box leave; now it comes back.
    slots_[restarting_.front()].present = true;
    restarting_.pop_front();
    events_.push_back(HotPlugEvent::kArrival);
  }
  if (events_.empty()) {
    std::uint64_t count = 0;
    // One read resets the counter whatever its value; it waits until the queue is empty, so the
    // descriptor stays readable while events are left.
    [[maybe_unused]] const ssize_t n = read(event_fd_, &count, sizeof count);
    return std::nullopt;
  }
  const HotPlugEvent event = events_.front();
  events_.pop_front();
  return event;
}
