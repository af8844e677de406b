#pragma once

#include <cstdint>
#include <span>

#include "platform/hid_backend.h"

// What the host needs to know of a HID report descriptor.
struct HidDescriptorSummary {
  // Longest report of each kind, report id byte included; 0 when the
  // descriptor declares no report of that kind.
  HidReportLengths lengths;
  // True when the descriptor numbers its reports; the system then hands
  // them over with their id byte, otherwise without.
  bool numbered = false;
};

// Reads the report lengths from a descriptor as the device sent it. A
// malformed or cut-off descriptor counts up to where it stops making sense.
HidDescriptorSummary ParseReportDescriptor(std::span<const std::uint8_t> descriptor);
