#include "boxlink/mervox_box.h"

#include <cstring>
#include <system_error>
#include <thread>

#include "boxlink/box_identity.h"
#include "boxlink/box_sleeper.h"
#include "runtime/host_ui.h"

namespace {

constexpr std::uint32_t kLinkWaitMs = 100;
constexpr int kReplyPollMs = 5;
constexpr int kReaderPollMs = 10;
constexpr int kReaderPolls = 100;
// After a failed read (the box has gone, or the link is closing) the reader
// pauses this long before it tries again, instead of spinning.
constexpr int kReadRetryMs = 10;

// Waiting for another thread takes real time whatever sleeper is installed.
RealBoxSleeper& ThreadWait() {
  static RealBoxSleeper sleeper;
  return sleeper;
}

}  // namespace

MervoxBox::MervoxBox() = default;

MervoxBox::~MervoxBox() {
  m_bConnected.store(0, std::memory_order_release);
  EndReader();
  m_Hid.CloseDevice();
  if (m_hReader.joinable()) m_hReader.join();
}

bool MervoxBox::OpenBox() {
  // A chosen interface is opened alone: counting would open the others,
  // which somebody else may be opening at this moment.
  if (!selected_path_ && m_Hid.CountDevices() == 0) return false;
  const HidResult opened = selected_path_ ? m_Hid.OpenPath(*selected_path_) : m_Hid.OpenDevice(0);
  if (opened != HID_OK) {
    m_Hid.CloseDevice();
    return false;
  }
  const std::uint16_t in = m_Hid.GetInputReportBufferLength();
  const std::uint16_t out = m_Hid.GetOutputReportBufferLength();
  if ((in == kBoxReportSize && out == kBoxReportSize) || (in == kBox512ReportSize && out == kBox512ReportSize)) {
    m_Hid.SetTimeouts(kLinkWaitMs, kLinkWaitMs);
    m_bConnected.store(1, std::memory_order_release);
    return true;
  }
  return false;
}

int MervoxBox::Connect(GreetingWait wait) {
  if (!OpenBox()) {
    Disconnect();
    return -1;
  }
  return m_Hid.GetInputReportBufferLength() == kBoxReportSize ? Connect64(wait) : Connect512();
}

int MervoxBox::Connect64(GreetingWait wait) {
  m_Ring.Reset();
  StartReader();
  ActiveBoxSleeper().Sleep(wait.reader_start_ms);
  if (!ReaderRunning()) Host().ShowMessage("why still run the thread at this time");
  m_Ring.Reset();

  if (!SendCommand(BOX_CMD_HELLO, 0, 0)) {
    Host().ShowMessage("Send command <<BOX_CMD_HELLO>> fail!", HostUi::MessageKind::kError);
    return -2;
  }
  std::uint8_t data[kBoxPayloadSize - 3];
  if (WaitStatus(data, wait.hello_polls) == kNoReply) return -3;
  // An error flag in the reply still tells the mode.
  m_nMode = data[0];
  m_bConnected.store(1, std::memory_order_release);
  return data[0];
}

int MervoxBox::Connect512() {
  const std::array<std::uint8_t, kBox512ReportSize> ask = AskReport();
  if (!m_Hid.IsOpen() || m_Hid.WriteReport(ask.data(), ask.size()) != HID_OK) {
    m_bConnected.store(0, std::memory_order_release);
    m_nMode = -2;
    return -2;
  }
  // The reply is the next input report, whatever its tag.
  std::array<std::uint8_t, kBox512ReportSize> reply;
  if (!ReadReport512(reply.data())) {
    m_bConnected.store(0, std::memory_order_release);
    m_nMode = -3;
    return -3;
  }
  std::memcpy(m_Info.data(), &reply[kBoxInfoOffset], kBoxInfoSize);
  const int mode = static_cast<int>(GetLe32(m_Info.data()));
  m_nMode = mode;
  return mode;
}

void MervoxBox::StartReader() {
  // Running from here on, so nobody takes the link for quiet before the
  // thread has had its first turn.
  reader_running_.store(true, std::memory_order_release);
  try {
    m_hReader = std::jthread([this](std::stop_token stop) { ReaderThread(std::move(stop)); });
  } catch (const std::system_error&) {
    // No thread: the start check in Connect64 reports it to the user.
    reader_running_.store(false, std::memory_order_release);
  }
}

void MervoxBox::ReaderThread(std::stop_token stop) {
  std::array<std::uint8_t, kBoxReportSize> report;
  while (!stop.stop_requested()) {
    std::size_t length = 0;
    const HidResult result = m_Hid.ReadReport(report.data(), report.size(), 1, &length);
    if (result == HID_OK) {
      TakeInputReport(report.data(), length);
    } else if (result != HID_TIMEOUT) {
      ThreadWait().WaitUntil(kReadRetryMs, [&stop] { return stop.stop_requested(); });
    }
  }
  m_Ring.Reset();
  reader_running_.store(false, std::memory_order_release);
}

void MervoxBox::TakeInputReport(const std::uint8_t* report, std::size_t length) {
  if (length >= 2 && report[0] == kBoxReportId && report[1] == kBoxUnsolicited) {
    if (BoxCallback* callback = m_pfnCallback.load(std::memory_order_acquire)) {
      callback->Notify(BoxCallback::kReport, nullptr, report);
    }
    return;
  }
  // A report cut short would shift every later reply by its missing bytes.
  if (length < kBoxReportSize) return;
  m_Ring.Append(report);
}

bool MervoxBox::EndReader() {
  if (!m_hReader.joinable()) return true;
  m_hReader.request_stop();
  // A reader waiting out its 3 s read would otherwise outlast the wait below.
  m_Hid.CancelRead();
  for (int i = 0; i < kReaderPolls && ReaderRunning(); ++i) {
    ThreadWait().WaitUntil(kReaderPollMs, [this] { return !ReaderRunning(); });
  }
  return !ReaderRunning();
}

void MervoxBox::Disconnect() {
  m_bConnected.store(0, std::memory_order_release);
  if (!EndReader()) Host().ShowMessage("Disconnect device fail!");
  m_Hid.FlushInput();
  m_Hid.CloseDevice();
  if (m_Hid.IsOpen()) m_Hid.CloseDevice();
  // Whatever still holds the reader up (a callback) no longer reads the
  // device, and the link is not closed before the reader has ended.
  if (m_hReader.joinable()) m_hReader.join();
}

bool MervoxBox::Identify(int polls) {
  m_bIdentified = 0;
  std::uint8_t reply[kBoxPayloadSize];
  if (!SendCommand(BOX_CMD_IDENT, 0, 0) || !GetReply(reply, polls)) return false;
  m_nModel = DecodeModelCode(reply[0], reply[1], reply[2]);
  m_szModel = {static_cast<char>(reply[0]), static_cast<char>(reply[1]), static_cast<char>(reply[2]), 0};
  ScrambleIdentity({&reply[3], m_IdentA.size()}, m_IdentA);

  if (!SendCommand(BOX_CMD_IDENT2, 0, 0) || !GetReply(reply, polls)) return false;
  ScrambleIdentity({&reply[3], m_IdentB.size()}, m_IdentB);
  ScrambleIdentity({&reply[15], m_IdentC.size()}, m_IdentC);
  m_bIdentified = 1;
  return true;
}

bool MervoxBox::SendCommand(std::uint8_t opcode, std::uint32_t first, std::uint32_t second) {
  if (!m_Hid.IsOpen()) return false;
  // A command's reply is what the box sends after it; anything still waiting
  // answered something earlier and must not be taken for it.
  m_Ring.Discard();
  const std::array<std::uint8_t, kBoxReportSize> report = CommandReport(opcode, first, second);
  return m_Hid.WriteReport(report.data(), report.size()) == HID_OK;
}

bool MervoxBox::SendData(const std::uint8_t* payload) {
  if (!m_Hid.IsOpen()) return false;
  std::array<std::uint8_t, kBoxReportSize> report;
  report[0] = kBoxReportId;
  std::memcpy(&report[1], payload, kBoxPayloadSize);
  return m_Hid.WriteReport(report.data(), report.size()) == HID_OK;
}

bool MervoxBox::GetReply(std::uint8_t* reply, int polls) {
  const auto whole_report = [this] { return m_Ring.Waiting() >= kBoxReportSize; };
  const auto given_up = [this] {
    return stop_.load(std::memory_order_acquire) == 1 && in_page_.load(std::memory_order_acquire) == 0;
  };
  for (int done = 0; !whole_report(); ++done) {
    if (done == polls || given_up()) return false;
    ActiveBoxSleeper().WaitUntil(kReplyPollMs, [&] { return whole_report() || given_up(); });
  }
  m_Ring.Take(reply);
  return true;
}

std::uint8_t MervoxBox::WaitStatus(std::uint8_t* data, int polls) {
  std::uint8_t reply[kBoxPayloadSize];
  if (!GetReply(reply, polls)) return kNoReply;
  if (data) std::memcpy(data, &reply[3], kBoxPayloadSize - 3);
  if (reply[1] == 0) return 0;
  return reply[2] != 0 ? reply[2] : kErrorWithoutCode;
}

bool MervoxBox::ReadReport512(std::uint8_t* report) {
  std::size_t length = 0;
  return m_Hid.ReadReport(report, kBox512ReportSize, 1, &length) == HID_OK;
}

void MervoxBox::RegisterNotification() { m_hNotify = ActiveHidBackend().WatchHotPlug(); }

void MervoxBox::SetProgressRange(int maximum) {
  if (UpdateListener* listener = m_pProgress.load(std::memory_order_acquire)) listener->ProgressRange(maximum);
}

void MervoxBox::SetProgressPos(int position) {
  if (UpdateListener* listener = m_pProgress.load(std::memory_order_acquire)) listener->ProgressPos(position);
}

void MervoxBox::SetProgressText(std::string_view text) {
  if (UpdateListener* listener = m_pProgress.load(std::memory_order_acquire)) listener->ProgressText(text);
}

void MervoxBox::Line(const char* text) {
  if (BoxCallback* callback = m_pfnCallback.load(std::memory_order_acquire)) {
    callback->Notify(BoxCallback::kLine, text, nullptr);
  }
  if (UpdateListener* listener = m_pProgress.load(std::memory_order_acquire)) listener->Line(text);
}
