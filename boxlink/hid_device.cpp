/*
 * Finds box interfaces, keeps one open and moves reports through it while other threads may read,
 * write or close. Opening runs from the listing through ProbeDevice to Adopt, which publishes the
 * connection as a HidHandle. Each transfer then borrows that handle through OpenHandle and holds
 * the Use until it finishes. Closing detaches the handle and parks it on a list instead of
 * deleting it, because another thread may already have loaded its pointer.
 */
#include "boxlink/hid_device.h"

#include <cstring>
#include <string>

#include "runtime/host_ui.h"

namespace {

struct BoxId {
  std::uint16_t vendor;
  std::uint16_t product;
};
constexpr BoxId kBoxIds[] = {{0x03F7, 0x1111}, {0x1F3A, 0xEFA8}};

// hidraw queues up to 64 reports per open node; that is the most one read
// may ask for.
constexpr std::uint16_t kInputBuffers = 64;
constexpr std::uint32_t kReadWaitMs = 3000;

HidResult FromIo(HidIo io) {
  switch (io) {
    case HidIo::kOk: return HID_OK;
    case HidIo::kTimeout: return HID_TIMEOUT;
    case HidIo::kFailed: break;
  }
  return HID_IO_ERROR;
}

}  // namespace

bool CHIDDevice::IsBoxId(std::uint16_t vendor_id, std::uint16_t product_id) {
  for (const BoxId& id : kBoxIds) {
    // Both ids must come from the same row: vendor 0x03F7 with product 0xEFA8 is not a box.
    if (id.vendor == vendor_id && id.product == product_id) return true;
  }
  return false;
}

CHIDDevice::CHIDDevice() {
  SetTimeouts(1000, 1000);
  ResetState();
}

CHIDDevice::~CHIDDevice() {
  DropHandle();
  // Parked handles are freed only here, so no thread may still be using this object or a Use taken
  // from it.
  HidHandle* h = closed_handles_.load();
  while (h != nullptr) {
    HidHandle* next = h->next_closed;
    delete h;
    h = next;
  }
}

void CHIDDevice::DropHandle() {
  // The exchange gives the handle to one caller even when two threads close at once, so it is put
  // on the list once.
  HidHandle* h = m_hDevice.exchange(nullptr, std::memory_order_acq_rel);
  if (h == nullptr) return;
  h->Close();
  h->next_closed = closed_handles_.load(std::memory_order_relaxed);
  // A failed exchange reloads `next_closed` with the current head, so the empty loop body simply
  // tries again.
  while (
      !closed_handles_.compare_exchange_weak(h->next_closed, h, std::memory_order_release, std::memory_order_relaxed)) {
  }
}

void CHIDDevice::ResetState() {
  // The handle goes before the open flag. A thread that sees the flag set but no handle treats the
  // link as closed and resets it too, which is harmless to repeat.
  DropHandle();
  m_bOpen.store(0, std::memory_order_release);
  m_InputReportBufferLength = 0;
  m_OutputReportBufferLength = 0;
  m_FeatureReportBufferLength = 0;
  m_NumInputBuffers = kInputBuffers;
}

bool CHIDDevice::GetDevicePath(int index, HidInterfaceInfo& out) {
  if (index < 0 || index >= kMaxInterfaces) return false;
  std::optional<HidInterfaceInfo> info = ActiveHidBackend().InterfaceAt(index);
  // The first index without an interface ends the callers' loops; `out` is left as it was.
  if (!info) return false;
  out = std::move(*info);
  return true;
}

std::unique_ptr<HidConnection> CHIDDevice::ProbeDevice(const HidInterfaceInfo& info) {
  // The ids come with the listing, so interfaces of other devices are never
  // opened at all.
  if (!IsBoxId(info.vendor_id, info.product_id)) return nullptr;
  std::unique_ptr<HidConnection> connection = ActiveHidBackend().OpenExclusive(info.path);
  if (connection) {
    m_VendorID = info.vendor_id;
    m_ProductID = info.product_id;
  }
  return connection;
}

int CHIDDevice::CountDevices() {
  int count = 0;
  HidInterfaceInfo info;
  for (int i = 0; GetDevicePath(i, info); ++i) {
    // The temporary connection is dropped right after the test, so a counted box is free to be
    // opened again. A box that cannot be opened is not counted.
    if (ProbeDevice(info)) ++count;
  }
  return count;
}

HidResult CHIDDevice::OpenDevice(int box_index) {
  if (m_bOpen.load(std::memory_order_acquire)) return HID_ALREADY_OPEN;
  HidInterfaceInfo info;
  if (!GetDevicePath(0, info)) return HID_NOT_FOUND;

  std::unique_ptr<HidConnection> kept;
  int boxes = 0;
  for (int i = 0; !kept && GetDevicePath(i, info); ++i) {
    std::unique_ptr<HidConnection> connection = ProbeDevice(info);
    // `boxes` advances only for interfaces that opened as a box. With box_index 1 the first box
    // compares 0 and is let go at the end of the pass; the second compares 1 and is kept, which
    // ends the loop.
    if (connection && boxes++ == box_index) kept = std::move(connection);
  }
  return Adopt(std::move(kept));
}

HidResult CHIDDevice::OpenPath(const std::string& path) {
  if (m_bOpen.load(std::memory_order_acquire)) return HID_ALREADY_OPEN;
  HidInterfaceInfo info;
  for (int i = 0; GetDevicePath(i, info); ++i) {
    // A matching path that is no box, or cannot be opened, gives a null connection, which Adopt
    // turns into HID_NOT_FOUND.
    if (info.path == path) return Adopt(ProbeDevice(info));
  }
  return HID_NOT_FOUND;
}

HidResult CHIDDevice::Adopt(std::unique_ptr<HidConnection> kept) {
  if (!kept) return HID_NOT_FOUND;
  // A length that is missing or zero leaves the 0 set by ResetState, and Write then refuses every
  // report that is not empty.
  if (std::optional<HidReportLengths> lengths = kept->ReportLengths()) {
    if (lengths->input != 0) m_InputReportBufferLength = lengths->input;
    if (lengths->output != 0) m_OutputReportBufferLength = lengths->output;
    if (lengths->feature != 0) m_FeatureReportBufferLength = lengths->feature;
  }
  m_NumInputBuffers = kInputBuffers;
  m_hDevice.store(new HidHandle(std::move(kept)), std::memory_order_release);
  // Set last: a thread that sees the flag must also find the handle and the report lengths in
  // place.
  m_bOpen.store(1, std::memory_order_release);
  return HID_OK;
}

HidResult CHIDDevice::CloseDevice() {
  if (!m_bOpen.load(std::memory_order_acquire)) return HID_NOT_OPEN;
  // Has to be read before ResetState, which clears the handle.
  const bool valid = m_hDevice.load(std::memory_order_acquire) != nullptr;
  ResetState();
  return valid ? HID_OK : HID_BAD_HANDLE;
}

HidHandle::Use CHIDDevice::OpenHandle() {
  if (!m_bOpen.load(std::memory_order_acquire)) return {};
  HidHandle* handle = m_hDevice.load(std::memory_order_acquire);
  if (handle == nullptr) {
    ResetState();
    return {};
  }
  // Empty when another thread closed the link a moment ago; that thread
  // resets the state itself.
  return handle->Acquire();
}

bool CHIDDevice::IsOpen() {
  if (!m_bOpen.load(std::memory_order_acquire)) return false;
  if (m_hDevice.load(std::memory_order_acquire) != nullptr) return true;
  ResetState();
  return false;
}

HidResult CHIDDevice::ReadReport(std::uint8_t* buffer, std::size_t length, std::uint16_t reports,
                                 std::size_t* bytes_read) {
  const std::size_t report_length = m_InputReportBufferLength;
  // The buffer must have room for all requested reports at full length: two reports of 65 bytes
  // need 130.
  if (length < reports * report_length || reports > m_NumInputBuffers) return HID_BAD_LENGTH;
  std::memset(buffer, 0, length);
  HidHandle::Use use = OpenHandle();
  if (!use) return HID_NOT_OPEN;
  // Replaces the read wait given to SetTimeouts, so each call may wait up to 3 s for its first
  // report.
  m_ReadTimeout = kReadWaitMs;

  // hidraw hands out one report per read; later ones are taken only when
  // they are already there, as one system read of several reports would.
  std::size_t total = 0;
  for (std::uint16_t i = 0; i < reports; ++i) {
    const int wait = i == 0 ? static_cast<int>(m_ReadTimeout.load()) : 0;
    const HidReadResult got = use->Read({buffer + total, report_length}, wait);
    if (got.io != HidIo::kOk) {
      // Only a failure on the first report is returned. Later ones end the loop, and the reports
      // already read still count as success.
      if (i == 0) return FromIo(got.io);
      break;
    }
    // Advances by the bytes received, so a short report is followed directly by the next one.
    total += got.bytes;
  }
  *bytes_read = total;
  return HID_OK;
}

HidResult CHIDDevice::WriteReport(const std::uint8_t* buffer, std::size_t length) {
  const HidResult result = Write(buffer, length);
  // Shows the numeric result, for example "status:5" for HID_IO_ERROR.
  if (result != HID_OK) Host().ShowMessage("status:" + std::to_string(result));
  return result;
}

HidResult CHIDDevice::Write(const std::uint8_t* buffer, std::size_t length) {
  if (length > m_OutputReportBufferLength) return HID_BAD_LENGTH;
  HidHandle::Use use = OpenHandle();
  if (!use) return HID_NOT_OPEN;
  return FromIo(use->Write({buffer, length}, static_cast<int>(m_WriteTimeout.load())));
}

bool CHIDDevice::FlushInput() {
  HidHandle::Use use = OpenHandle();
  return use && use->FlushInput();
}

void CHIDDevice::SetTimeouts(std::uint32_t read_ms, std::uint32_t write_ms) {
  m_ReadTimeout = read_ms;
  m_WriteTimeout = write_ms;
}

void CHIDDevice::CancelRead() {
  // This takes a Use of its own, so it can run beside the read it is meant to wake.
  if (HidHandle::Use use = OpenHandle()) use->CancelReads();
}

bool CHIDDevice::DevicePresent() {
  HidHandle::Use use = OpenHandle();
  return use && use->StillPresent();
}
