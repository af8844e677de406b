#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "boxlink/hid_handle.h"
#include "platform/hid_backend.h"
#include "runtime/shared_value.h"

// Results of the transport's operations. 6 is not used.
enum HidResult : std::uint8_t {
  HID_OK = 0,
  HID_NOT_FOUND = 1,
  HID_NOT_OPEN = 2,
  HID_ALREADY_OPEN = 3,
  HID_TIMEOUT = 4,
  HID_IO_ERROR = 5,
  HID_BAD_HANDLE = 7,
  HID_BAD_LENGTH = 8,
};

// The only path to a box: finds box interfaces by their USB ids, holds one
// open for exclusive use and moves whole reports in and out, each transfer
// bounded by a wait. Knows nothing of the box protocol.
//
// The box's reader thread reads while another thread writes, and either may
// close; every field is therefore read and written whole.
class CHIDDevice {
 public:
  CHIDDevice();
  virtual ~CHIDDevice();
  CHIDDevice(const CHIDDevice&) = delete;
  CHIDDevice& operator=(const CHIDDevice&) = delete;

  // Interfaces beyond this many are never looked at.
  static constexpr int kMaxInterfaces = 64;
  static bool IsBoxId(std::uint16_t vendor_id, std::uint16_t product_id);

  void ResetState();
  bool GetDevicePath(int index, HidInterfaceInfo& out);
  // An exclusive connection when the interface is a box, else nullptr.
  std::unique_ptr<HidConnection> ProbeDevice(const HidInterfaceInfo& info);
  int CountDevices();
  HidResult OpenDevice(int box_index);
  // The box interface at `path`, whichever place it has among the boxes.
  HidResult OpenPath(const std::string& path);
  HidResult CloseDevice();
  bool IsOpen();
  // bytes_read is written only on HID_OK.
  HidResult ReadReport(std::uint8_t* buffer, std::size_t length, std::uint16_t reports, std::size_t* bytes_read);
  // A failed write is shown to the user as "status:<code>".
  HidResult WriteReport(const std::uint8_t* buffer, std::size_t length);
  bool FlushInput();
  void SetTimeouts(std::uint32_t read_ms, std::uint32_t write_ms);
  std::uint16_t GetInputReportBufferLength() const { return m_InputReportBufferLength; }
  std::uint16_t GetOutputReportBufferLength() const { return m_OutputReportBufferLength; }
  std::uint16_t GetFeatureReportBufferLength() const { return m_FeatureReportBufferLength; }
  std::uint16_t GetNumInputBuffers() const { return m_NumInputBuffers; }
  std::uint32_t GetReadTimeout() const { return m_ReadTimeout; }
  std::uint16_t GetVendorId() const { return m_VendorID; }
  std::uint16_t GetProductId() const { return m_ProductID; }

  // Ends a read that is waiting now, and every later one, at once; the
  // link is about to close.
  void CancelRead();
  // False once the open device has gone from the system.
  bool DevicePresent();

 private:
  HidResult Write(const std::uint8_t* buffer, std::size_t length);
  // Holds the probed connection open from now on; HID_NOT_FOUND for none.
  HidResult Adopt(std::unique_ptr<HidConnection> kept);
  // The open device for one transfer; empty when there is none.
  HidHandle::Use OpenHandle();
  // Forgets the current handle and lets its interface go.
  void DropHandle();

  Relaxed<std::uint16_t> m_VendorID;
  Relaxed<std::uint16_t> m_ProductID;
  std::atomic<HidHandle*> m_hDevice{nullptr};
  std::atomic<std::uint32_t> m_bOpen{0};
  Relaxed<std::uint32_t> m_ReadTimeout;
  Relaxed<std::uint32_t> m_WriteTimeout;
  Relaxed<std::uint16_t> m_InputReportBufferLength;
  Relaxed<std::uint16_t> m_OutputReportBufferLength;
  Relaxed<std::uint16_t> m_FeatureReportBufferLength;
  Relaxed<std::uint16_t> m_NumInputBuffers;
  // Closed handles, kept until this object goes (see HidHandle).
  std::atomic<HidHandle*> closed_handles_{nullptr};
};
