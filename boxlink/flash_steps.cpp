/*
 * Helpers for both update flows: reporting a failure together with its code, sending image bytes
 * as data reports, and showing progress.
 */
#include "boxlink/flash_steps.h"

#include <cstdio>
#include <cstring>

#include "boxlink/mervox_box.h"

namespace {
constexpr std::uint32_t kBytesPerReport = 32;
}  // namespace

int FlowFails(MervoxBox& box, const char* line, int code) {
  box.Line(line);
  return code;
}

bool SendImageBytes(MervoxBox& box, const std::uint8_t* bytes, std::uint32_t length) {
  std::uint8_t payload[kBoxPayloadSize] = {};
  // A 2048-byte page takes 64 reports; a tail under 32 bytes is not sent. Payload bytes past the
  // first 32 stay zero.
  for (std::uint32_t sent = 0; sent + kBytesPerReport <= length; sent += kBytesPerReport) {
    std::memcpy(payload, bytes + sent, kBytesPerReport);
    if (!box.SendData(payload)) return false;
  }
  return true;
}

void ProgressLine(MervoxBox& box, std::uint32_t done, std::uint32_t pages) {
  // Two ten-digit numbers need 39 characters with the terminator, so 48 is enough.
  char line[48];
  std::snprintf(line, sizeof line, "Flash Progress...%u/%u", done, pages);
  box.Line(line);
}
