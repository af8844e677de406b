/*
 * Builds the whole text in memory first, so that any number of bytes, even none, gives exactly one
 * message box.
 */
#include "bench/hex_bytes.h"

#include <cstdio>
#include <string>

#include "runtime/host_ui.h"

void ShowHexBytes(std::span<const std::uint8_t> bytes, bool spaced) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, spaced ? "%02X " : "%02X", bytes[i]);
    text += hex;
    if ((i + 1) % 32 == 0) text += '\n';
  }
  Host().ShowMessage(text);
}
