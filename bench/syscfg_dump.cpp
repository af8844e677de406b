#include "bench/syscfg_dump.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::size_t kPageColumn = 28;
constexpr std::size_t kOffsetColumn = 1;
constexpr std::size_t kFirstWordColumn = 11;
constexpr std::size_t kWordPitch = 9;
constexpr std::size_t kFieldWidth = 8;
constexpr std::uint32_t kWordsPerLine = 64;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the hex number in the 8 columns from first on, after any leading
// spaces; leaves value alone when the field holds no hex digit.
void ParseHexField(std::string_view line, std::size_t first, std::uint32_t& value) {
  if (first >= line.size()) return;
  std::string_view field = line.substr(first, kFieldWidth);
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  std::uint32_t parsed = 0;
  std::size_t digits = 0;
  for (char c : field) {
    const int d = HexDigit(c);
    if (d < 0) break;
    parsed = (parsed << 4) | static_cast<std::uint32_t>(d);
    ++digits;
  }
  if (digits > 0) value = parsed;
}

}  // namespace

SyscfgDumpConverter::SyscfgDumpConverter(OutsideWord on_outside)
    : on_outside_(std::move(on_outside)), image_(kSyscfgImageSize, 0xFF) {}

void SyscfgDumpConverter::Feed(std::string_view text) {
  lines_.Feed(text, [this](std::string_view line) { HandleLine(line); });
}

void SyscfgDumpConverter::Finish() {
  lines_.Finish([this](std::string_view line) { HandleLine(line); });
}

void SyscfgDumpConverter::HandleLine(std::string_view raw) {
  std::array<char, DumpLineSplitter::kMaxLine> kept;
  std::size_t length = 0;
  // Line feeds never reach here: they end lines.
  for (char c : raw) {
    if (c != '\r') kept[length++] = c;
  }
  const std::string_view line(kept.data(), length);
  if (line.empty()) return;

  if (line.front() == '{') {
    ParseHexField(line, kPageColumn, page_);
  } else if (line.front() == '<') {
    ParseHexField(line, kOffsetColumn, offset_);
    for (std::uint32_t k = 0; k < kWordsPerLine; ++k) {
      ParseHexField(line, kFirstWordColumn + kWordPitch * k, word_);
      StoreWord(k);
    }
  }
}

void SyscfgDumpConverter::StoreWord(std::uint32_t k) {
  // Page and offset come from the text, so the sum is taken modulo 2^32 as
  // it stands; a page below 8 wraps far outside the image.
  const std::uint32_t pos = (page_ - kSyscfgFirstPage) * kSyscfgPageSize + offset_ + 4 * k;
  if (pos > kSyscfgImageSize - 4) {
    on_outside_(page_, offset_);
    return;
  }
  for (std::uint32_t i = 0; i < 4; ++i) {
    image_[pos + i] = static_cast<std::uint8_t>(word_ >> (8 * i));
  }
}
