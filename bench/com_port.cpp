#include "bench/com_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "bench/serial_mode.h"

namespace {

// How long the idle reader sleeps in poll() before it looks at m_bRunning
// again; also bounds how long ClosePort waits for it.
constexpr int kIdlePollMs = 20;
// A full ring, or a line that reports itself ready without giving bytes (a
// hang-up does that on every poll), is looked at again after this pause.
constexpr auto kRetryPause = std::chrono::milliseconds(kIdlePollMs);

void SleepFor(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

// No echo, no line editing, no character translation: the console's bytes
// reach the ring exactly as the device sent them, carriage returns included.
bool MakeRaw(int fd) {
  termios state{};
  if (tcgetattr(fd, &state) != 0) return false;
  cfmakeraw(&state);
  state.c_cflag |= CLOCAL | CREAD;
  return tcsetattr(fd, TCSANOW, &state) == 0;
}

}  // namespace

std::string ComPortPath(int n) {
  if (n < 1) return {};
  return "/dev/ttyS" + std::to_string(n - 1);
}

CComPort::CComPort() : CComPort(SleepFor) {}

CComPort::CComPort(Nap nap) : m_nap(std::move(nap)) {}

CComPort::~CComPort() { ClosePort(); }

bool CComPort::OpenPort(int n) {
  const std::string path = ComPortPath(n);
  return !path.empty() && OpenDevice(path);
}

bool CComPort::OpenDevice(const std::string& path) {
  if (m_bOpenedOnce) return false;

  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // TIOCEXCL makes every later open of the device fail until we close it,
  // except for a privileged process, which it lets through: the lock keeps
  // out every other program that locks the port too, whoever runs it.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 || ioctl(fd, TIOCEXCL) != 0 || !MakeRaw(fd)) {
    close(fd);
    return false;
  }

  m_nRxHead.store(0, std::memory_order_relaxed);
  m_nRxTail.store(0, std::memory_order_relaxed);
  m_hPort.store(fd, std::memory_order_release);
  m_bRunning.store(1, std::memory_order_release);
  try {
    m_hThread = std::thread(&CComPort::PortReader, this);
  } catch (const std::system_error&) {
    m_bRunning.store(0, std::memory_order_release);
    m_hPort.store(-1, std::memory_order_release);
    close(fd);
    return false;
  }
  m_bOpenedOnce = true;
  return true;
}

int CComPort::SetMode(std::string_view mode) {
  const int fd = m_hPort.load(std::memory_order_acquire);
  if (fd < 0) return kNoPort;
  termios state{};
  if (tcgetattr(fd, &state) != 0) return kStateUnreadable;
  const std::optional<SerialMode> parsed = ParseSerialMode(mode);
  if (!parsed) return kStateRefused;
  ApplySerialMode(*parsed, state);
  tcflush(fd, TCIOFLUSH);
  if (tcsetattr(fd, TCSANOW, &state) != 0) return kStateRefused;
  return kModeSet;
}

void CComPort::PurgePort() {
  const int fd = m_hPort.load(std::memory_order_acquire);
  if (fd < 0) return;
  tcflush(fd, TCIOFLUSH);
  // Only the reader moves the head, so the ring is emptied by catching the
  // tail up with it; resetting both counters here would race with the reader.
  m_nRxTail.store(m_nRxHead.load(std::memory_order_acquire), std::memory_order_release);
}

std::size_t CComPort::RxAvailable() const {
  return m_nRxHead.load(std::memory_order_acquire) - m_nRxTail.load(std::memory_order_relaxed);
}

std::size_t CComPort::ReadWait(std::span<std::uint8_t> buffer, unsigned wait_ms) {
  const unsigned naps = (wait_ms == 0 ? 100U : wait_ms) - 1U;
  for (unsigned i = 0; i < naps && RxAvailable() < buffer.size(); ++i) {
    m_nap(std::chrono::milliseconds(1));
  }

  const std::uint32_t tail = m_nRxTail.load(std::memory_order_relaxed);
  const std::uint32_t head = m_nRxHead.load(std::memory_order_acquire);
  const std::size_t count = std::min<std::size_t>(head - tail, buffer.size());
  const std::size_t index = tail % kRingSize;
  const std::size_t first = std::min(count, kRingSize - index);
  std::memcpy(buffer.data(), m_RxRing.data() + index, first);
  std::memcpy(buffer.data() + first, m_RxRing.data(), count - first);
  m_nRxTail.store(tail + static_cast<std::uint32_t>(count), std::memory_order_release);
  return count;
}

std::size_t CComPort::WritePort(std::span<const std::uint8_t> bytes) {
  const int fd = m_hPort.load(std::memory_order_acquire);
  if (fd < 0 || bytes.empty()) return 0;
  // A write may take 1 ms per byte, as the port's write timeout allows.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(bytes.size());
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) break;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLOUT, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
  }
  return written;
}

void CComPort::ClosePort() {
  if (!m_hThread.joinable()) return;
  const int fd = m_hPort.load(std::memory_order_acquire);
  if (fd >= 0) tcflush(fd, TCIOFLUSH);
  m_bRunning.store(0, std::memory_order_release);
  m_hThread.join();
}

void CComPort::PortReader() {
  const int fd = m_hPort.load(std::memory_order_acquire);
  while (m_bRunning.load(std::memory_order_acquire) != 0) {
    const std::uint32_t head = m_nRxHead.load(std::memory_order_relaxed);
    const std::uint32_t waiting = head - m_nRxTail.load(std::memory_order_acquire);
    if (waiting >= kMaxWaiting) {
      SleepFor(kRetryPause);
      continue;
    }
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, kIdlePollMs) <= 0) continue;

    const std::size_t index = head % kRingSize;
    const std::size_t room = std::min<std::size_t>(kMaxWaiting - waiting, kRingSize - index);
    const ssize_t got = read(fd, m_RxRing.data() + index, room);
    if (got > 0) {
      // The bytes are in the ring before the head counts them.
      m_nRxHead.store(head + static_cast<std::uint32_t>(got), std::memory_order_release);
    } else {
      SleepFor(kRetryPause);
    }
  }
  tcflush(fd, TCIOFLUSH);
  // The exclusive mode belongs to the terminal, not to this descriptor: left
  // set, it would keep refusing opens while anybody else holds the port open.
  ioctl(fd, TIOCNXCL);
  close(fd);
  m_hPort.store(-1, std::memory_order_release);
}
