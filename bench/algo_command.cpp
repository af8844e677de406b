#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/bench_commands.h"
#include "bench/block_memory.h"
#include "bench/pool_alloc.h"
#include "bench/whole_file.h"

void RunAlgo() {
  constexpr std::size_t kArea = 0x8000;
  // A and B are the two halves of one allocation, so the pool's link from A
  // to B, and with it buffer.bin, is the same on every run.
  std::vector<std::uint8_t> work(2 * kArea);
  std::uint8_t* a = work.data();
  std::uint8_t* b = a + kArea;
  std::memset(a, 0xFF, kArea);
  std::memset(b, 0x55, kArea);

  MemFill64(a, 0xAA, 13);
  MemCopy64(a + 0x21, b, 13);

  std::array<char, 128> c;
  c.fill(static_cast<char>(0xFF));
  StrCopyBounded64(c.data(), "good lucky!", 8);

  std::memset(a, 0xFF, kArea);
  PoolInit(a);
  PoolAddFree(a, b, kArea);
  PoolAlloc(a, 16);

  WriteWholeFile("buffer.bin", {a, kArea});
}
