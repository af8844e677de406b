/*
 * Compares the block routines with a reference: MemFill64 with memset, MemCopy64 with memmove, and
 * StrCopyBounded64 with a table of expected bytes. Each case works inside a larger area whose
 * other bytes are known, so a write outside the requested range shows up as well as a wrong byte
 * inside it.
 */
#include "bench/block_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kGuard = 80;

std::vector<std::uint8_t> Pattern(std::size_t size) {
  std::vector<std::uint8_t> v(size);
  // Neighbouring bytes differ by 13, so data that lands one place off is noticed; the pattern
  // repeats after 256 bytes.
  for (std::size_t i = 0; i < size; ++i) v[i] = static_cast<std::uint8_t>(i * 13 + 7);
  return v;
}

TEST(MemFill64, FillsExactlyTheCountAtAnyAlignment) {
  for (std::size_t count : {0u, 1u, 7u, 8u, 9u, 63u, 64u, 65u, 127u, 128u, 200u, 1000u}) {
    for (std::size_t misalign : {0u, 1u, 3u}) {
      std::vector<std::uint8_t> got = Pattern(count + 2 * kGuard);
      std::vector<std::uint8_t> want = got;
      std::memset(want.data() + kGuard + misalign, 0xAA, count);
      void* dest = got.data() + kGuard + misalign;
      EXPECT_EQ(MemFill64(dest, 0xAA, count), dest);
      EXPECT_EQ(got, want) << count << " bytes at +" << misalign;
    }
  }
}

TEST(MemCopy64, MatchesMemmoveForDisjointAndOverlappingRanges) {
  // Source at kGuard; destinations before, inside, after and far from it.
  for (std::size_t count : {0u, 1u, 13u, 31u, 32u, 33u, 64u, 100u, 257u}) {
    for (long shift : {-300L, -33L, -32L, -31L, -5L, -1L, 0L, 1L, 5L, 31L, 32L, 33L, 300L}) {
      std::vector<std::uint8_t> got = Pattern(count + 2 * kGuard + 600);
      std::vector<std::uint8_t> want = got;
      // The source starts at 380. Shift -300 puts the destination at 80, and shift 300 with 257
      // bytes ends at 937 of 1017, so 80 bytes stay free on either side.
      const std::size_t src = kGuard + 300;
      const std::size_t dst = static_cast<std::size_t>(static_cast<long>(src) + shift);
      std::memmove(want.data() + dst, want.data() + src, count);
      EXPECT_EQ(MemCopy64(got.data() + dst, got.data() + src, count), got.data() + dst);
      EXPECT_EQ(got, want) << count << " bytes shifted by " << shift;
    }
  }
}

TEST(StrCopyBounded64, CopiesWhatFitsAndAlwaysTerminates) {
  struct Case {
    const char* src;
    std::uint64_t size;
    std::string dest;  // the bytes written, terminator included
  };
  const Case cases[] = {
      {"good lucky!", 8, std::string("good lu\0", 8)},
      {"good lucky!", 12, std::string("good lucky!\0", 12)},
      {"good lucky!", 100, std::string("good lucky!\0", 12)},
      {"good lucky!", 1, std::string("\0", 1)},
      {"", 5, std::string("\0", 1)},
      {"abc", 0, ""},
  };
  for (const Case& c : cases) {
    std::vector<char> area(128, static_cast<char>(0xFF));
    // The result is the full source length even when the copy is cut: "good lucky!" into 8 returns
    // 11 but writes 7 characters and the terminator.
    EXPECT_EQ(StrCopyBounded64(area.data(), c.src, c.size), std::strlen(c.src)) << c.src << " into " << c.size;
    EXPECT_EQ(std::string(area.data(), c.dest.size()), c.dest) << c.src << " into " << c.size;
    // The rest of the area must keep its 0xFF, so the copy may not pad with zeros as strncpy does.
    for (std::size_t i = c.dest.size(); i < area.size(); ++i) {
      ASSERT_EQ(area[i], static_cast<char>(0xFF)) << "byte " << i << " touched, " << c.src << " into " << c.size;
    }
  }
}

}  // namespace
