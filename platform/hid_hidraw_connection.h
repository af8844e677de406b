#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/hid_backend.h"
#include "platform/hid_report_descriptor.h"

// A hidraw node held with an exclusive flock, so neither this program nor
// another instance takes the same interface twice. Waits are bounded by
// poll(); a second descriptor (an eventfd) cancels reads.
class HidrawConnection final : public HidConnection {
 public:
  // nullptr when the node cannot be opened or is locked by somebody else.
  static std::unique_ptr<HidrawConnection> OpenExclusive(const std::string& path);

  // Takes ownership of an open device descriptor; `descriptor` is what its
  // report descriptor said, nullopt when it could not be read.
  HidrawConnection(int device_fd, int cancel_fd, std::optional<HidDescriptorSummary> descriptor);
  ~HidrawConnection() override;
  HidrawConnection(const HidrawConnection&) = delete;
  HidrawConnection& operator=(const HidrawConnection&) = delete;

  std::optional<HidReportLengths> ReportLengths() override;
  HidReadResult Read(std::span<std::uint8_t> buffer, int timeout_ms) override;
  HidIo Write(std::span<const std::uint8_t> report, int timeout_ms) override;
  void CancelReads() override;
  bool FlushInput() override;
  bool StillPresent() override;

 private:
  const int fd_;
  const int cancel_fd_;
  const std::optional<HidDescriptorSummary> descriptor_;
};
