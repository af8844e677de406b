/*
 * Tests a pool allocator that keeps its bookkeeping inside the memory it manages. PoolInit
 * prepares the control block, PoolAddFree puts blocks in the free list, and PoolAlloc takes the
 * smallest one that fits, whole or cut from its end. The tests read the raw words: a block starts
 * with its size and flags, and a free one has its back link at 8 and its forward link at 16. Links
 * are byte offsets from the control block.
 */
#include "bench/pool_alloc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "bench/bench_commands.h"
#include "support/temp_dir.h"

namespace {

// Copies the bytes, so p needs no alignment.
std::uint64_t Read64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// A control block followed by an arena the tests cut free blocks from.
class PoolTest : public ::testing::Test {
 protected:
  PoolTest() : memory_(8 + 4096, 0x55) { PoolInit(control()); }
  std::uint8_t* control() { return memory_.data(); }
  std::uint8_t* arena() { return memory_.data() + 8; }
  // The sizes along the free list, from the head.
  std::vector<std::uint64_t> FreeSizes() {
    std::vector<std::uint64_t> sizes;
    // A link of 0 ends the list. The limit of 100 stops the walk if a damaged list runs in a
    // circle.
    for (std::uint64_t link = Read64(control()); link != 0 && sizes.size() < 100;) {
      const std::uint8_t* block = control() + link;
      // The two low bits of the size word are flags: 1 marks a free block, 2 a block whose front
      // neighbour is free.
      sizes.push_back(Read64(block) & ~std::uint64_t{3});
      link = Read64(block + 16);
    }
    return sizes;
  }
  std::vector<std::uint8_t> memory_;
};

TEST_F(PoolTest, TheFreeListIsKeptInSizeOrder) {
  PoolAddFree(control(), arena(), 256);
  PoolAddFree(control(), arena() + 256, 64);
  PoolAddFree(control(), arena() + 320, 128);
  PoolAddFree(control(), arena() + 448, 64);
  EXPECT_EQ(FreeSizes(), (std::vector<std::uint64_t>{64, 64, 128, 256}));
  // The back links mirror the forward ones.
  const std::uint8_t* second = control() + Read64(control() + Read64(control()) + 16);
  // The second block's back link must hold the offset of the head, the same value as the control
  // block's link.
  EXPECT_EQ(Read64(second + 8), Read64(control()));
}

TEST_F(PoolTest, TakesTheSmallestBlockThatFits) {
  std::uint8_t* b256 = arena();
  std::uint8_t* b64 = arena() + 256;
  std::uint8_t* b128 = arena() + 320;
  PoolAddFree(control(), b256, 256);
  PoolAddFree(control(), b64, 64);
  PoolAddFree(control(), b128, 128);

  EXPECT_EQ(PoolAlloc(control(), 40), b64 + 8);     // needs 48: 16 to spare, whole block
  EXPECT_EQ(PoolAlloc(control(), 100), b128 + 8);   // needs 112: whole block
  // The 32 bytes taken start at 256 - 32 = 224, and the caller's part begins 8 later, at 232.
  EXPECT_EQ(PoolAlloc(control(), 16), b256 + 232);  // needs 32, cut from the end
  EXPECT_EQ(FreeSizes(), (std::vector<std::uint64_t>{224}));
  EXPECT_EQ(PoolAlloc(control(), 200), b256 + 8);  // needs 208 of the 224 left
  EXPECT_TRUE(FreeSizes().empty());
  EXPECT_EQ(PoolAlloc(control(), 1), nullptr);
}

TEST_F(PoolTest, RoundsRequestsAndSplitsBlocksWithRoomToSpare) {
  struct Case {
    std::uint64_t request, taken;
  };
  const Case cases[] = {{0, 32}, {1, 32}, {17, 32}, {18, 32}, {25, 40}, {100, 112}, {1000, 1008}};
  // The size taken is the request plus 8 for the size word, rounded up to a multiple of 8 and at
  // least 32. So 25 becomes 33 and then 40, while 18 becomes 26 and then 32.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    std::vector<std::uint8_t> memory(8 + 2048, 0x55);
    std::uint8_t* control = memory.data();
    std::uint8_t* block = control + 8;
    PoolInit(control);
    PoolAddFree(control, block, 2048);
    auto* got = static_cast<std::uint8_t*>(PoolAlloc(control, c.request));
    // For a request of 25 the block starts at 2048 - 40 = 2008 and the caller gets 2016.
    ASSERT_EQ(got, block + 2048 - c.taken + 8);
    EXPECT_EQ(Read64(got - 8), c.taken | 2) << "in use, its front part free";
    const std::uint64_t front = 2048 - c.taken;
    EXPECT_EQ(Read64(block), front | 1) << "the front part stays free";
    EXPECT_EQ(Read64(block + front - 8), front) << "and ends with its size";
  }
}

TEST_F(PoolTest, ABlockWithLessThan32ToSpareIsTakenWhole) {
  std::uint8_t* block = arena();
  PoolAddFree(control(), block, 56);
  auto* got = static_cast<std::uint8_t*>(PoolAlloc(control(), 16));  // needs 32, 24 to spare
  ASSERT_EQ(got, block + 8);
  // Neither flag is set, and the size stays 56, not the 32 that were needed.
  EXPECT_EQ(Read64(block), 56u) << "the whole block, no longer free";
  EXPECT_TRUE(FreeSizes().empty());
}

TEST_F(PoolTest, RequestsNearTwoToThe64Fail) {
  PoolAddFree(control(), arena(), 4096);
  // Adding 8 to UINT64_MAX wraps round to 7, which must not pass for a small request. 4096 fails
  // for a plain reason: it needs 4104 bytes.
  for (std::uint64_t size : {UINT64_MAX, UINT64_MAX - 15, UINT64_MAX - 16, std::uint64_t{4096}}) {
    EXPECT_EQ(PoolAlloc(control(), size), nullptr) << size;
  }
  EXPECT_EQ(FreeSizes(), (std::vector<std::uint64_t>{4096})) << "a failed request changes nothing";
}

TEST(AlgoCommand, WritesThePoolControlBlockToBufferBin) {
  ScopedTempDir dir;
  RunAlgo();
  std::ifstream file("buffer.bin", std::ios::binary);
  ASSERT_TRUE(file) << "buffer.bin goes to the working directory";
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  ASSERT_EQ(bytes.size(), 0x8000u);
  // The control block's free-list link: area B starts 32 KiB after it, and
  // the 16-byte request left that block in the list with a smaller size.
  EXPECT_EQ(Read64(bytes.data()), 0x8000u);
  // Past the link the file must hold 0xFF throughout, so a stray write into the control block's
  // area would show.
  for (std::size_t i = 8; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0xFF) << "byte " << i;
}

}  // namespace
