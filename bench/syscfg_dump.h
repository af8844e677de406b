#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "bench/dump_lines.h"

// The 160 KiB configuration image: ten 16 KiB flash pages numbered 8 to 17,
// erased (0xFF) where the dump says nothing.
inline constexpr std::uint32_t kSyscfgImageSize = 0x28000;
inline constexpr std::uint32_t kSyscfgFirstPage = 8;
inline constexpr std::uint32_t kSyscfgPageSize = 0x4000;

// Fills the image from the text a device console prints for its dump
// commands. A "{" line sets the page (columns 28-35); a "<" line gives the
// offset of its first word (columns 1-8) and up to 64 words (8 hex digits at
// column 11 + 9k), stored little-endian. A field without hex digits keeps the
// value it had, so a short "<" line repeats its last word. Until the text says
// otherwise the page is 8, the offset 0 and the word 0xFFFFFFFF.
class SyscfgDumpConverter {
 public:
  // Told of every word that does not fit wholly inside the image; such a word
  // is not stored.
  using OutsideWord = std::function<void(std::uint32_t page, std::uint32_t offset)>;

  explicit SyscfgDumpConverter(OutsideWord on_outside);

  void Feed(std::string_view text);
  void Finish();

  const std::vector<std::uint8_t>& image() const { return image_; }

 private:
  void HandleLine(std::string_view raw);
  void StoreWord(std::uint32_t k);

  OutsideWord on_outside_;
  std::vector<std::uint8_t> image_;
  DumpLineSplitter lines_;
  std::uint32_t page_ = kSyscfgFirstPage;
  std::uint32_t offset_ = 0;
  std::uint32_t word_ = 0xFFFFFFFFu;
};
