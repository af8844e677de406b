/*
 * Fills and copies memory in whole blocks, then handles the remainder in smaller steps so that
 * nothing past count is written; a bounded string copy stands beside them.
 */
#include "bench/block_memory.h"

#include <cstring>

namespace {

constexpr std::uint64_t kFillBlock = 64;
constexpr std::uint64_t kCopyBlock = 32;

}  // namespace

void* MemFill64(void* dest, std::uint8_t byte, std::uint64_t count) {
  auto* d = static_cast<unsigned char*>(dest);
  // The multiplication repeats the byte in all eight positions: 0xAA gives 0xAAAAAAAAAAAAAAAA. A
  // count of 13 then takes one 8-byte step and five single bytes.
  const std::uint64_t pattern = 0x0101010101010101ULL * byte;
  if (count >= kFillBlock) {
    unsigned char block[kFillBlock];
    for (std::uint64_t i = 0; i < kFillBlock; i += 8) std::memcpy(block + i, &pattern, 8);
    for (; count >= kFillBlock; count -= kFillBlock, d += kFillBlock) std::memcpy(d, block, kFillBlock);
  }
  for (; count >= 8; count -= 8, d += 8) std::memcpy(d, &pattern, 8);
  for (; count > 0; --count) *d++ = byte;
  return dest;
}

void* MemCopy64(void* dest, const void* src, std::uint64_t count) {
  auto* d = static_cast<unsigned char*>(dest);
  const auto* s = static_cast<const unsigned char*>(src);
  // Each block is read whole before it is written, so walking away from the
  // overlap keeps every source byte intact until it has been copied.
  unsigned char block[kCopyBlock];
  const std::uintptr_t distance = reinterpret_cast<std::uintptr_t>(d) - reinterpret_cast<std::uintptr_t>(s);
  // With count 100, dest 16 above src gives 16 and copies from the end; dest 16 below src gives a
  // huge value and copies forwards.
  if (distance >= count) {  // dest before src (the difference wraps) or past its end
    for (; count >= kCopyBlock; count -= kCopyBlock, d += kCopyBlock, s += kCopyBlock) {
      std::memcpy(block, s, kCopyBlock);
      std::memcpy(d, block, kCopyBlock);
    }
    for (; count > 0; --count) *d++ = *s++;
  } else {
    d += count;
    s += count;
    for (; count >= kCopyBlock; count -= kCopyBlock) {
      d -= kCopyBlock;
      s -= kCopyBlock;
      std::memcpy(block, s, kCopyBlock);
      std::memcpy(d, block, kCopyBlock);
    }
    for (; count > 0; --count) *--d = *--s;
  }
  return dest;
}

std::uint64_t StrCopyBounded64(char* dest, const char* src, std::uint64_t size) {
  const std::uint64_t length = std::strlen(src);
  // Must come before size - 1, which would wrap for 0. With size 8, an 11-character src gives 7
  // characters and a terminator, and the result is 11.
  if (size == 0) return length;
  const std::uint64_t copied = length < size - 1 ? length : size - 1;
  std::memcpy(dest, src, copied);
  dest[copied] = '\0';
  return length;
}
