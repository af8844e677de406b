#include "platform/hid_hidraw_connection.h"

#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int MsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

Clock::time_point DeadlineAfter(int timeout_ms) {
  return Clock::now() + std::chrono::milliseconds(timeout_ms > 0 ? timeout_ms : 0);
}

std::optional<HidDescriptorSummary> ReadDescriptor(int fd) {
  int size = 0;
  if (ioctl(fd, HIDIOCGRDESCSIZE, &size) < 0 || size <= 0 || size > HID_MAX_DESCRIPTOR_SIZE) return std::nullopt;
  auto raw = std::make_unique<hidraw_report_descriptor>();
  raw->size = static_cast<std::uint32_t>(size);
  if (ioctl(fd, HIDIOCGRDESC, raw.get()) < 0) return std::nullopt;
  return ParseReportDescriptor({raw->value, raw->size});
}

bool Gone(short revents) { return (revents & (POLLERR | POLLHUP | POLLNVAL)) != 0; }

// The kernel keeps at most this many reports per open hidraw node, so a
// flush never needs more reads than that, even from a box that never stops.
constexpr int kHidrawQueueDepth = 64;
// The kernel's largest HID report; a shorter buffer would only cut reports
// that are thrown away anyway.
constexpr std::size_t kLargestReport = 16384;

}  // namespace

std::unique_ptr<HidrawConnection> HidrawConnection::OpenExclusive(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return nullptr;
  }
  const int cancel_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (cancel_fd < 0) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<HidrawConnection>(fd, cancel_fd, ReadDescriptor(fd));
}

HidrawConnection::HidrawConnection(int device_fd, int cancel_fd, std::optional<HidDescriptorSummary> descriptor)
    : fd_(device_fd), cancel_fd_(cancel_fd), descriptor_(descriptor) {}

HidrawConnection::~HidrawConnection() {
  close(fd_);
  close(cancel_fd_);
}

std::optional<HidReportLengths> HidrawConnection::ReportLengths() {
  if (!descriptor_) return std::nullopt;
  return descriptor_->lengths;
}

HidReadResult HidrawConnection::Read(std::span<std::uint8_t> buffer, int timeout_ms) {
  if (buffer.empty()) return {};
  // Unnumbered reports come without their id byte; callers always get one.
  const bool add_id = descriptor_ && !descriptor_->numbered;
  std::span<std::uint8_t> target = add_id ? buffer.subspan(1) : buffer;
  if (add_id) buffer[0] = 0;

  const auto deadline = DeadlineAfter(timeout_ms);
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {cancel_fd_, POLLIN, 0}};
    const int ready = poll(fds, 2, MsLeft(deadline));
    if (ready < 0) {
      if (errno == EINTR) continue;
      return {};
    }
    if (fds[1].revents != 0) return {};
    if (ready == 0) return {HidIo::kTimeout, 0};
    // Reports already queued are still handed out after the device has gone.
    if (fds[0].revents & POLLIN) {
      const ssize_t got = read(fd_, target.data(), target.size());
      if (got > 0) return {HidIo::kOk, static_cast<std::size_t>(got) + (add_id ? 1 : 0)};
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      return {};
    }
    if (Gone(fds[0].revents)) return {};
  }
}

HidIo HidrawConnection::Write(std::span<const std::uint8_t> report, int timeout_ms) {
  // hidraw is always writable as far as poll() goes and the kernel bounds the
  // transfer itself; the poll still catches a device that has gone.
  const auto deadline = DeadlineAfter(timeout_ms);
  for (;;) {
    pollfd fd = {fd_, POLLOUT, 0};
    const int ready = poll(&fd, 1, MsLeft(deadline));
    if (ready < 0) {
      if (errno == EINTR) continue;
      return HidIo::kFailed;
    }
    if (ready == 0) return HidIo::kTimeout;
    if (Gone(fd.revents)) return HidIo::kFailed;
    const ssize_t sent = write(fd_, report.data(), report.size());
    if (sent == static_cast<ssize_t>(report.size())) return HidIo::kOk;
    if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (MsLeft(deadline) == 0) return HidIo::kTimeout;
      continue;
    }
    return HidIo::kFailed;
  }
}

void HidrawConnection::CancelReads() {
  // The counter stays non-zero, so every later poll sees it as well.
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = write(cancel_fd_, &one, sizeof one);
}

bool HidrawConnection::FlushInput() {
  std::vector<std::uint8_t> scratch(kLargestReport);
  for (int i = 0; i < kHidrawQueueDepth; ++i) {
    pollfd fd = {fd_, POLLIN, 0};
    if (poll(&fd, 1, 0) < 0) return false;
    if (!(fd.revents & POLLIN)) return !Gone(fd.revents);
    if (read(fd_, scratch.data(), scratch.size()) <= 0) return false;
  }
  return true;
}

bool HidrawConnection::StillPresent() {
  pollfd fd = {fd_, POLLIN, 0};
  if (poll(&fd, 1, 0) < 0) return true;
  return !Gone(fd.revents);
}
