/*
 * Shows the test vector's CRC from both routines side by side for comparison, then a framed
 * payload as hex.
 */
#include <array>
#include <cstdio>
#include <span>

#include "bench/bench_commands.h"
#include "bench/crc8.h"
#include "bench/hex_bytes.h"
#include "runtime/host_ui.h"

void RunTest1() {
  char text[32];
  std::snprintf(text, sizeof text, "crc1:%02X crc2:%02X", Crc8(kTest1Vector), Crc8Bitwise(kTest1Vector));
  Host().ShowMessage(text);

  constexpr std::uint8_t kCommand = 0x21;
  const std::span<const std::uint8_t> payload = std::span(kTest1Vector).subspan(3);
  // Large enough: the payload drops three bytes and the check adds one.
  std::array<std::uint8_t, kTest1Vector.size()> framed{};
  const std::size_t length = AppendFrameCheck(kCommand, payload, framed);
  ShowHexBytes(std::span(framed).first(length), true);
}
