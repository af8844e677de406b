#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "boxlink/sim/sim_box.h"
#include "platform/hid_backend.h"

// A USB bus in the process: simulated boxes and other HID devices come and
// go, each as one interface with a path. Opening is exclusive. A box that
// restarts (into its boot loader or its new firmware) leaves the bus at
// once and comes back, under the same path, only after the host has seen
// the removal, as a real box takes a while to re-enumerate.
//
// Reads wait in real time; everything else is immediate. One lock guards
// all of it, so the boxes themselves need none.
class SimHidBackend final : public HidBackend {
 public:
  SimHidBackend();
  ~SimHidBackend() override;
  SimHidBackend(const SimHidBackend&) = delete;
  SimHidBackend& operator=(const SimHidBackend&) = delete;

  // Puts the box on the bus (again); it must outlive its time there.
  std::string Plug(SimBox& box);
  // Pulls the box's cable.
  void Unplug(SimBox& box);
  // An interface of some other device; Remove takes it away again.
  std::string PlugOther(std::uint16_t vendor_id, std::uint16_t product_id);
  void Remove(const std::string& path);
  // Another program holds the interface open.
  void HoldElsewhere(const std::string& path, bool held);
  // A fault for a box that may be in use by the host right now.
  void AddFault(SimBox& box, SimFault fault);
  // The box sends a report unasked, if somebody has it open.
  void SendFromBox(SimBox& box, std::vector<std::uint8_t> report);
  // Reads with nothing to read give up after this long in real time, so
  // tests of time-outs need not sit them out. Negative: no cap.
  void SetReadWaitCap(int ms);
  // Lets every write held by SimFaultAction::kHoldWrite go on.
  void ReleaseHeldWrites();
  int HeldWrites() const;

  // True when nothing the boxes sent still waits to be read and somebody
  // is waiting in a read for more (or no open interface can deliver more).
  bool Quiet() const;
  int LastReadTimeout() const;
  long ReadCalls() const;

  std::optional<HidInterfaceInfo> InterfaceAt(int index) override;
  std::unique_ptr<HidConnection> OpenExclusive(const std::string& path) override;
  int WatchHotPlug() override;
  std::optional<HotPlugEvent> NextHotPlugEvent() override;

 private:
  class Connection;
  struct Link;
  struct Slot {
    std::string path;
    std::uint16_t vendor_id = 0;
    std::uint16_t product_id = 0;
    SimBox* box = nullptr;
    bool present = true;
    bool held_elsewhere = false;
    bool open = false;
  };

  Slot* SlotOf(const std::string& path);
  Slot* SlotOf(const SimBox& box);
  void TakeOff(Slot& slot);  // under the lock
  void Signal(HotPlugEvent event);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Slot> slots_;
  std::vector<std::shared_ptr<Link>> links_;
  std::deque<HotPlugEvent> events_;
  std::deque<std::size_t> restarting_;
  int event_fd_ = -1;
  int read_wait_cap_ms_ = -1;
  int parked_reads_ = 0;
  int held_writes_ = 0;
  std::uint64_t write_releases_ = 0;
  int last_read_timeout_ = 0;
  long read_calls_ = 0;
};
