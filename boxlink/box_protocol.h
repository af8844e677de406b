#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Reports of a 64-byte box: byte 0 is the report id, the rest the payload.
constexpr std::size_t kBoxReportSize = 64;
constexpr std::size_t kBoxPayloadSize = kBoxReportSize - 1;
constexpr std::uint8_t kBoxReportId = 0x04;
// An input report 0x04 0xA0 is the box speaking unasked, never a reply.
constexpr std::uint8_t kBoxUnsolicited = 0xA0;
// A 512-byte box speaks in tagged reports instead.
constexpr std::size_t kBox512ReportSize = 512;

// Opcodes the host sends.
constexpr std::uint8_t BOX_CMD_HELLO = 0x00;
constexpr std::uint8_t USB_IAP_Erase = 0x20;
constexpr std::uint8_t USB_IAP_Program = 0x21;
constexpr std::uint8_t USB_IAP_Loadcode = 0x22;
constexpr std::uint8_t BOX_CMD_QUIT = 0x24;
constexpr std::uint8_t BOX_CMD_IDENT = 0x26;
constexpr std::uint8_t BOX_CMD_IDENT2 = 0x27;
constexpr std::uint8_t BOX_CMD_GOIAP = 0x2F;
constexpr std::uint8_t BOX_CMD_TOBOOT = 0x33;
constexpr std::uint8_t BOX_CMD_UNLOCK = 0xEE;

// Multi-byte fields of the protocol are little-endian.
inline void PutLe32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
inline std::uint32_t GetLe32(const std::uint8_t* at) {
  return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 | std::uint32_t{at[3]} << 24;
}

// Opcode in byte 1, the two parameters in bytes 4-7 and 8-11.
inline std::array<std::uint8_t, kBoxReportSize> CommandReport(std::uint8_t opcode, std::uint32_t first,
                                                              std::uint32_t second) {
  std::array<std::uint8_t, kBoxReportSize> report{};
  report[0] = kBoxReportId;
  report[1] = opcode;
  PutLe32(&report[4], first);
  PutLe32(&report[8], second);
  return report;
}

// The information request of a 512-byte box: tag 0x07 "ASK", then 0x0010.
inline std::array<std::uint8_t, kBox512ReportSize> AskReport() {
  std::array<std::uint8_t, kBox512ReportSize> report{};
  report[0] = 0x07;
  report[1] = 'A';
  report[2] = 'S';
  report[3] = 'K';
  report[4] = 0x10;
  return report;
}
// Where the reply to ASK carries the box's information block.
constexpr std::size_t kBoxInfoOffset = 256;
constexpr std::size_t kBoxInfoSize = 104;
