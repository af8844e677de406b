#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

// The device file of COM n, counted from 1: /dev/ttyS<n-1>. Empty for n < 1.
std::string ComPortPath(int n);

// One serial port for the length of one bench command. A reader thread moves
// every received byte into a 64 KiB ring; the caller drains the ring with
// ReadWait. The ring has one writer (the reader) and one reader (the caller),
// so its two counters are the only synchronisation there is.
class CComPort {
 public:
  static constexpr std::size_t kRingSize = 65536;
  // At most this many bytes wait in the ring; a full ring leaves further
  // bytes in the driver until the caller makes room, so nothing unread is
  // overwritten and RxAvailable never wraps to 0.
  static constexpr std::uint32_t kMaxWaiting = kRingSize - 1;

  // SetMode results.
  static constexpr int kModeSet = 1;
  static constexpr int kNoPort = -100;
  static constexpr int kStateUnreadable = -101;
  static constexpr int kStateRefused = -102;

  using Nap = std::function<void(std::chrono::milliseconds)>;

  CComPort();
  // Tests count ReadWait's naps instead of sleeping through them.
  explicit CComPort(Nap nap);
  ~CComPort();
  CComPort(const CComPort&) = delete;
  CComPort& operator=(const CComPort&) = delete;

  // Opens COM n exclusively and starts the reader. A port is opened once.
  bool OpenPort(int n);
  // The same for any terminal device, such as a pseudo-terminal in tests.
  bool OpenDevice(const std::string& path);

  int SetMode(std::string_view mode);
  // Drops what the driver and the ring hold.
  void PurgePort();
  std::size_t RxAvailable() const;
  // Waits up to wait_ms (0 means 100) in 1 ms naps for buffer.size() bytes,
  // then copies what is there, at most buffer.size(). Returns the count copied.
  std::size_t ReadWait(std::span<std::uint8_t> buffer, unsigned wait_ms);
  // Returns the count written; 0 when nothing could be written.
  std::size_t WritePort(std::span<const std::uint8_t> bytes);
  // Stops the reader, which closes the port, and waits for it to end.
  void ClosePort();

  bool IsOpen() const { return m_bRunning.load(std::memory_order_acquire) != 0; }

 private:
  void PortReader();

  std::atomic<std::uint32_t> m_bRunning{0};
  std::thread m_hThread;
  std::array<std::uint8_t, kRingSize> m_RxRing{};
  std::atomic<std::uint32_t> m_nRxHead{0};
  std::atomic<std::uint32_t> m_nRxTail{0};
  std::atomic<int> m_hPort{-1};
  bool m_bOpenedOnce = false;  // caller's thread only
  Nap m_nap;
};
