#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

// One HID interface as the system lists it.
struct HidInterfaceInfo {
  std::string path;
  std::uint16_t vendor_id = 0;
  std::uint16_t product_id = 0;
};

// Report lengths in bytes as the host moves them: the report id byte is
// always counted, and is 0 on devices that do not number their reports.
struct HidReportLengths {
  std::uint16_t input = 0;
  std::uint16_t output = 0;
  std::uint16_t feature = 0;
  bool operator==(const HidReportLengths&) const = default;
};

enum class HidIo { kOk, kTimeout, kFailed };

struct HidReadResult {
  HidIo io = HidIo::kFailed;
  std::size_t bytes = 0;
};

// An interface opened for exclusive use; destroying it lets it go. Read,
// Write and CancelReads may run on different threads at the same time.
class HidConnection {
 public:
  virtual ~HidConnection() = default;

  // nullopt when the device's report descriptor could not be read.
  virtual std::optional<HidReportLengths> ReportLengths() = 0;
  // One input report, report id first, waiting up to timeout_ms for it.
  virtual HidReadResult Read(std::span<std::uint8_t> buffer, int timeout_ms) = 0;
  // One output report whose byte 0 is the report id.
  virtual HidIo Write(std::span<const std::uint8_t> report, int timeout_ms) = 0;
  // From now on every read, the pending one included, fails at once.
  virtual void CancelReads() = 0;
  // Drops the input reports already queued for this connection.
  virtual bool FlushInput() = 0;
  // False once the device behind the connection has gone away.
  virtual bool StillPresent() = 0;
};

enum class HotPlugEvent { kArrival, kRemoval };

// The system's HID interfaces and their comings and goings.
class HidBackend {
 public:
  virtual ~HidBackend() = default;

  // The interface at `index` in the system's order; nullopt past the end.
  virtual std::optional<HidInterfaceInfo> InterfaceAt(int index) = 0;
  // nullptr when the interface cannot be opened or somebody holds it already.
  virtual std::unique_ptr<HidConnection> OpenExclusive(const std::string& path) = 0;
  // Starts watching HID interfaces arrive and leave. Returns a descriptor
  // that turns readable while events wait, or -1 when nothing can be watched.
  virtual int WatchHotPlug() = 0;
  // The next waiting arrival or removal, without blocking.
  virtual std::optional<HotPlugEvent> NextHotPlugEvent() = 0;
};

// hidraw and libudev unless a test has installed its own.
HidBackend& ActiveHidBackend();
void InstallHidBackend(HidBackend* backend);  // nullptr restores the real one
