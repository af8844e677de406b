#pragma once

#include <cstdint>
#include <span>

// Shows the bytes in one message box as two-digit upper-case hex, each
// followed by a space when spaced is set, with a line break after every 32nd.
void ShowHexBytes(std::span<const std::uint8_t> bytes, bool spaced);
