#include <gtest/gtest.h>

#include <vector>

#include "platform/hid_report_descriptor.h"

namespace {

struct DescriptorCase {
  const char* name;
  std::vector<std::uint8_t> descriptor;
  HidReportLengths lengths;
  bool numbered;
};

// Vendor-page boxes: one collection with input and output reports of
// 63 bytes under report id 4, or of 511 bytes.
const std::vector<std::uint8_t> kBox64 = {
    // clang-format off
    0x06, 0x00, 0xFF,  // usage page (vendor)
    0x09, 0x01,        // usage
    0xA1, 0x01,        // collection (application)
    0x85, 0x04,        //   report id 4
    0x75, 0x08,        //   report size 8
    0x95, 0x3F,        //   report count 63
    0x09, 0x01, 0x81, 0x02,  // input
    0x09, 0x01, 0x91, 0x02,  // output
    0xC0,              // end collection
    // clang-format on
};

const std::vector<std::uint8_t> kBox512Unnumbered = {
    // clang-format off
    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01,
    0x75, 0x08,
    0x96, 0xFF, 0x01,  // report count 511 (two data bytes)
    0x09, 0x01, 0x81, 0x02,
    0x09, 0x01, 0x91, 0x02,
    0xC0,
    // clang-format on
};

const std::vector<DescriptorCase> kCases = {
    // clang-format off
    {"box with numbered 64-byte reports", kBox64, {64, 64, 0}, true},
    {"unnumbered 512-byte reports still count an id byte", kBox512Unnumbered, {512, 512, 0}, false},
    {"the longest report id wins, items of one id add up",
     {0x85, 0x01, 0x75, 0x08, 0x95, 0x04, 0x81, 0x02,   // id 1: 4 bytes in
      0x85, 0x02, 0x75, 0x08, 0x95, 0x08, 0x81, 0x02,   // id 2: 8 bytes in
      0x75, 0x01, 0x95, 0x04, 0x81, 0x02,               //       + 4 bits
      0x85, 0x03, 0x75, 0x10, 0x95, 0x02, 0xB1, 0x02},  // id 3: 4 bytes feature
     {10, 0, 5}, true},
    {"pop restores what push saved",
     {0x75, 0x08, 0x95, 0x02, 0xA4,   // size 8, count 2, push
      0x95, 0x10, 0x81, 0x02,         // count 16: 16 bytes in
      0xB4, 0x91, 0x02},              // pop: 2 bytes out
     {17, 3, 0}, false},
    {"a long item is skipped whole",
     {0xFE, 0x02, 0x10, 0x81, 0x02,   // long item whose data looks like an input item
      0x75, 0x08, 0x95, 0x01, 0x91, 0x02},
     {0, 2, 0}, false},
    {"a cut-off item ends the parse with what was counted",
     {0x75, 0x08, 0x95, 0x03, 0x81, 0x02, 0x96, 0x01}, {4, 0, 0}, false},
    {"an empty descriptor declares nothing", {}, {0, 0, 0}, false},
    {"huge sizes saturate instead of wrapping",
     {0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x02, 0x81, 0x02},
     {0xFFFF, 0, 0}, false},
    {"pop without push keeps the state",
     {0x75, 0x08, 0x95, 0x02, 0xB4, 0x81, 0x02}, {3, 0, 0}, false},
    // clang-format on
};

TEST(ReportDescriptorTest, LengthsAsTheHostMovesThem) {
  for (const DescriptorCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const HidDescriptorSummary summary = ParseReportDescriptor(c.descriptor);
    EXPECT_EQ(summary.lengths, c.lengths);
    EXPECT_EQ(summary.numbered, c.numbered);
  }
}

}  // namespace
