#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "boxlink/box_callback.h"
#include "boxlink/box_protocol.h"
#include "boxlink/hid_device.h"
#include "boxlink/reply_ring.h"
#include "boxlink/update_listener.h"
#include "runtime/shared_value.h"

// The host's side of the link to one box: opens the first box found, runs a
// reader thread that collects the box's input reports, greets the box to
// learn whether its boot loader or its application runs, reads its model,
// and offers the command and reply steps the firmware update is made of.
//
// The reader belongs to the connection: Connect starts it and Disconnect
// joins it, so no reader ever outlives the link it reads. Its fields are
// read and written whole, as the thread that sends commands and waits for
// replies and the reader touch them at the same time. Replies have a single
// consumer at a time: whoever sent the command.
class MervoxBox {
 public:
  MervoxBox();
  // Ends the reader, closes the device, and joins the reader.
  virtual ~MervoxBox();
  MervoxBox(const MervoxBox&) = delete;
  MervoxBox& operator=(const MervoxBox&) = delete;

  // Poll counts of the reply waits (5 ms each).
  static constexpr int kHelloPolls = 1500;
  static constexpr int kFlowPolls = 1000;
  static constexpr int kRawPolls = 500;
  // WaitStatus: no reply at all.
  static constexpr std::uint8_t kNoReply = 0xFF;
  // WaitStatus: the box flagged an error but gave code 0, which would
  // otherwise read as success.
  static constexpr std::uint8_t kErrorWithoutCode = 0xFE;

  // How long a connect gives its new reader to start before greeting the
  // box, and the box to answer the greeting.
  struct GreetingWait {
    int reader_start_ms;
    int hello_polls;
  };
  // The window's connect; a tool that must not keep its user waiting on a
  // box that never answers gives less.
  static constexpr GreetingWait kGreetingWait{200, kHelloPolls};

  // The mode (0 boot loader, 1 application, or what the box said) or a
  // negative code: -1 no box, -2 greeting not sent, -3 greeting not answered.
  int Connect(GreetingWait wait = kGreetingWait);
  // The box interface OpenBox takes instead of the first box found.
  void SelectBox(std::string path) { selected_path_ = std::move(path); }
  bool OpenBox();
  void Disconnect();
  bool Identify(int polls = kRawPolls);  // polls per reply
  bool SendCommand(std::uint8_t opcode, std::uint32_t first, std::uint32_t second);
  bool SendData(const std::uint8_t* payload);     // kBoxPayloadSize bytes
  bool GetReply(std::uint8_t* reply, int polls);  // kBoxPayloadSize bytes out
  // 0 good, the box's error code, kErrorWithoutCode or kNoReply; the reply's
  // data bytes r[3]..r[62] go to `data` (60 bytes) when given.
  std::uint8_t WaitStatus(std::uint8_t* data, int polls);
  bool ReadReport512(std::uint8_t* report);  // kBox512ReportSize bytes out
  void SetCallback(BoxCallback* callback) { m_pfnCallback.store(callback, std::memory_order_release); }
  // Starts watching for HID interfaces coming and going.
  void RegisterNotification();
  void ClearNotification() { m_hNotify = -1; }
  int NotificationFd() const { return m_hNotify; }

  // Who follows an update: its progress and its lines. None outside one.
  void SetUpdateListener(UpdateListener* listener) { m_pProgress.store(listener, std::memory_order_release); }
  void SetProgressRange(int maximum);
  void SetProgressPos(int position);
  void SetProgressText(std::string_view text);
  // A status or error line of an update flow, for the callback and the
  // update's listener.
  void Line(const char* text);

  // Someone wants the box's work to end soon (the window is closing, the
  // user pressed Ctrl+C): a running update flow stops at the next page
  // boundary, and outside a page no reply is waited for any more. Stays
  // set for the life of the box.
  void RequestStop() { stop_.store(1, std::memory_order_release); }
  bool StopRequested() const { return stop_.load(std::memory_order_acquire) == 1; }
  // Marks a flash page in progress for its lifetime: a page once begun is
  // finished, replies included, so that a stop never leaves half a page.
  class PageInProgress {
   public:
    explicit PageInProgress(MervoxBox& box) : box_(box) { box_.in_page_.store(1, std::memory_order_release); }
    ~PageInProgress() { box_.in_page_.store(0, std::memory_order_release); }
    PageInProgress(const PageInProgress&) = delete;
    PageInProgress& operator=(const PageInProgress&) = delete;

   private:
    MervoxBox& box_;
  };

  bool Connected() const { return m_bConnected.load(std::memory_order_acquire) == 1; }
  int Mode() const { return m_nMode; }
  void SetMode(int mode) { m_nMode = mode; }
  bool Identified() const { return m_bIdentified == 1; }
  std::uint32_t Model() const { return m_nModel; }
  const char* ModelBytes() const { return m_szModel.data(); }
  const std::array<std::uint8_t, 59>& IdentA() const { return m_IdentA; }
  const std::array<std::uint8_t, 12>& IdentB() const { return m_IdentB; }
  const std::array<std::uint8_t, 16>& IdentC() const { return m_IdentC; }
  const std::array<std::uint8_t, kBoxInfoSize>& Info() const { return m_Info; }
  // From the moment the reader is started until it is about to end.
  bool ReaderRunning() const { return reader_running_.load(std::memory_order_acquire); }
  // False once the open box has left the system.
  bool DevicePresent() { return m_Hid.DevicePresent(); }
  CHIDDevice& Hid() { return m_Hid; }

 private:
  int Connect64(GreetingWait wait);
  int Connect512();
  void StartReader();
  void ReaderThread(std::stop_token stop);
  void TakeInputReport(const std::uint8_t* report, std::size_t length);
  // Asks the reader to end and ends its pending read; true when it has
  // ended within about a second (or none runs). The caller joins it.
  bool EndReader();

  std::atomic<std::uint8_t> m_bConnected{0};
  Relaxed<int> m_nMode{-1};
  Relaxed<std::uint8_t> m_bIdentified;
  Relaxed<std::uint32_t> m_nModel;
  std::array<char, 4> m_szModel{};
  std::array<std::uint8_t, 59> m_IdentA{};
  std::array<std::uint8_t, 12> m_IdentB{};
  std::array<std::uint8_t, 16> m_IdentC{};
  CHIDDevice m_Hid;
  ReplyRing m_Ring;
  std::array<std::uint8_t, kBoxInfoSize> m_Info{};
  std::atomic<UpdateListener*> m_pProgress{nullptr};
  std::atomic<BoxCallback*> m_pfnCallback{nullptr};
  int m_hNotify = -1;
  std::optional<std::string> selected_path_;
  std::atomic<std::uint8_t> stop_{0};
  std::atomic<std::uint8_t> in_page_{0};
  std::atomic<bool> reader_running_{false};
  // Last, so that it goes first: the reader uses everything above.
  std::jthread m_hReader;
};
