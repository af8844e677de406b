/*
 * Walks the descriptor item by item and adds up the bits of each report, kept apart by kind and
 * report id. Global items set a size, count and id that stay in force until changed, and each
 * input, output or feature item adds size times count to its report. At the end the longest report
 * of each kind is turned into bytes.
 */
#include "platform/hid_report_descriptor.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace {

// kKinds is both the number of kinds and the mark for a main item that is none of them.
enum ReportKind { kInput, kOutput, kFeature, kKinds };

struct GlobalState {
  std::uint64_t report_size = 0;
  std::uint64_t report_count = 0;
  std::uint8_t report_id = 0;
};

// Items come as a prefix byte (size in bits 0-1, type in bits 2-3, tag in
// bits 4-7) and 0, 1, 2 or 4 data bytes; 0xFE starts a long item.
constexpr std::uint8_t kLongItem = 0xFE;
constexpr int kTypeMain = 0;
constexpr int kTypeGlobal = 1;
constexpr int kTagInput = 0x8;
constexpr int kTagOutput = 0x9;
constexpr int kTagFeature = 0xB;
constexpr int kTagReportSize = 0x7;
constexpr int kTagReportId = 0x8;
constexpr int kTagReportCount = 0x9;
constexpr int kTagPush = 0xA;
constexpr int kTagPop = 0xB;

// A hostile descriptor must not overflow the sums, nor grow the stack
// without end; real ones stay far below both.
constexpr std::uint64_t kMaxReportBits = std::uint64_t{1} << 40;
constexpr std::size_t kMaxPushDepth = 32;

// Rounds up to whole bytes: 12 bits give 2, plus the id makes 3. The cap keeps the cast from
// wrapping.
std::uint16_t ReportBytes(std::uint64_t bits) {
  const std::uint64_t bytes = (bits + 7) / 8 + 1;  // + the report id byte
  return static_cast<std::uint16_t>(std::min<std::uint64_t>(bytes, 0xFFFF));
}

}  // namespace

HidDescriptorSummary ParseReportDescriptor(std::span<const std::uint8_t> descriptor) {
  std::array<std::array<std::uint64_t, 256>, kKinds> bits{};
  std::array<bool, kKinds> declared{};
  GlobalState global;
  std::vector<GlobalState> pushed;
  HidDescriptorSummary summary;

  std::size_t pos = 0;
  while (pos < descriptor.size()) {
    const std::uint8_t prefix = descriptor[pos];
    if (prefix == kLongItem) {
      if (pos + 2 >= descriptor.size()) break;
      // A long item is prefix, data length and tag, then the data; a length past the end simply
      // ends the loop.
      pos += 3 + std::size_t{descriptor[pos + 1]};
      continue;
    }
    const std::size_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
    if (pos + 1 + size > descriptor.size()) break;
    std::uint32_t data = 0;
    // Data is little-endian. The bytes 0x75 0x08 split into size 1, type 1, tag 7 and data 8: a
    // report size of 8 bits.
    for (std::size_t i = 0; i < size; ++i) data |= std::uint32_t{descriptor[pos + 1 + i]} << (8 * i);
    const int type = (prefix >> 2) & 3;
    const int tag = prefix >> 4;
    pos += 1 + size;

    if (type == kTypeGlobal) {
      switch (tag) {
        case kTagReportSize: global.report_size = data; break;
        case kTagReportCount: global.report_count = data; break;
        case kTagReportId:
          global.report_id = static_cast<std::uint8_t>(data);
          summary.numbered = true;
          break;
        case kTagPush:
          if (pushed.size() < kMaxPushDepth) pushed.push_back(global);
          break;
        case kTagPop:
          if (!pushed.empty()) {
            global = pushed.back();
            pushed.pop_back();
          }
          break;
        default: break;
      }
    } else if (type == kTypeMain) {
      int kind = kKinds;
      if (tag == kTagInput) kind = kInput;
      if (tag == kTagOutput) kind = kOutput;
      if (tag == kTagFeature) kind = kFeature;
      if (kind == kKinds) continue;
      std::uint64_t& sum = bits[kind][global.report_id];
      // Both factors come from 32-bit data, so the product fits in 64 bits before it is capped.
      const std::uint64_t item_bits = std::min(global.report_size * global.report_count, kMaxReportBits);
      sum = std::min(sum + item_bits, kMaxReportBits);
      declared[kind] = true;
    }
  }

  std::uint16_t* out[kKinds] = {&summary.lengths.input, &summary.lengths.output, &summary.lengths.feature};
  for (int kind = 0; kind < kKinds; ++kind) {
    // An undeclared kind stays 0, while a declared one with no bits still comes to 1, the id byte.
    if (!declared[kind]) continue;
    *out[kind] = ReportBytes(*std::max_element(bits[kind].begin(), bits[kind].end()));
  }
  return summary;
}
