/*
 * Keeps the free blocks in a doubly linked list inside the pool memory itself, with the first 8
 * bytes of the control block as the head link. PoolAddFree stamps an area as a free block and
 * inserts it by size; PoolAlloc walks up from the smallest, unlinks the first block that fits,
 * splits it if enough is left over and stamps the taken part's header. PoolInit must run first,
 * since the other two read the head.
 */
#include "bench/pool_alloc.h"

#include <cstring>

namespace {

constexpr std::uint64_t kFree = 1;
constexpr std::uint64_t kBeforeFree = 2;
constexpr std::uint64_t kFlags = kFree | kBeforeFree;
// A free block needs 8 bytes of header, 16 of links and 8 of trailing size; in a smaller one these
// fields would overlap.
constexpr std::uint64_t kMinBlock = 32;
constexpr std::uint64_t kHeader = 8;
constexpr std::uint64_t kPrevField = 8;
constexpr std::uint64_t kNextField = 16;

// Pool memory has no alignment promise, so every field goes through memcpy.
std::uint64_t Load(const unsigned char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}
void Store(unsigned char* p, std::uint64_t v) { std::memcpy(p, &v, 8); }

class Pool {
 public:
  explicit Pool(void* control) : control_(static_cast<unsigned char*>(control)) {}

  unsigned char* First() const { return At(Load(control_)); }
  unsigned char* Next(unsigned char* block) const { return At(Load(block + kNextField)); }
  static std::uint64_t SizeOf(const unsigned char* block) { return Load(block) & ~kFlags; }

  void MakeFree(unsigned char* block, std::uint64_t size, std::uint64_t before_free) {
    Store(block, size | kFree | before_free);
    Store(block + size - 8, size);
  }

  // Links the block in after every block of the same or a smaller size.
  void Insert(unsigned char* block) {
    const std::uint64_t size = SizeOf(block);
    unsigned char* prev = nullptr;
    unsigned char* next = First();
    while (next != nullptr && SizeOf(next) <= size) {
      prev = next;
      next = Next(next);
    }
    Store(block + kPrevField, LinkTo(prev));
    Store(block + kNextField, LinkTo(next));
    Store(prev ? prev + kNextField : control_, LinkTo(block));
    if (next) Store(next + kPrevField, LinkTo(block));
  }

  void Unlink(unsigned char* block) {
    unsigned char* prev = At(Load(block + kPrevField));
    unsigned char* next = Next(block);
    Store(prev ? prev + kNextField : control_, LinkTo(next));
    if (next) Store(next + kPrevField, LinkTo(prev));
  }

 private:
  // Distances are taken as integers: the control block and the free areas
  // need not belong to one object.
  unsigned char* At(std::uint64_t link) const {
    if (link == 0) return nullptr;
    return reinterpret_cast<unsigned char*>(reinterpret_cast<std::uintptr_t>(control_) + link);
  }
  std::uint64_t LinkTo(const unsigned char* block) const {
    if (block == nullptr) return 0;
    return reinterpret_cast<std::uintptr_t>(block) - reinterpret_cast<std::uintptr_t>(control_);
  }

  unsigned char* control_;
};

}  // namespace

void PoolInit(void* control) { Store(static_cast<unsigned char*>(control), 0); }

void PoolAddFree(void* control, void* area, std::uint64_t size) {
  Pool pool(control);
  auto* block = static_cast<unsigned char*>(area);
  pool.MakeFree(block, size, 0);
  pool.Insert(block);
}

void* PoolAlloc(void* control, std::uint64_t size) {
  if (size >= UINT64_MAX - 15) return nullptr;  // size + 15 would not fit in 64 bits
  // Header and request together, rounded up to 8: 24 gives 32, 25 gives 40, and 1 gives 16, which
  // the next line raises to 32.
  std::uint64_t need = (size + 15) & ~std::uint64_t{7};
  if (need < kMinBlock) need = kMinBlock;

  Pool pool(control);
  unsigned char* block = pool.First();
  while (block != nullptr && Pool::SizeOf(block) < need) block = pool.Next(block);
  if (block == nullptr) return nullptr;

  // The block leaves the list before its size changes, because the list is ordered by size and
  // Insert links it afresh.
  pool.Unlink(block);
  const std::uint64_t size_flags = Load(block);
  const std::uint64_t have = size_flags & ~kFlags;
  unsigned char* taken = block;
  std::uint64_t taken_flags = size_flags & kBeforeFree;
  // Taking the end leaves the front's start, and so its flag about the block before it, as they
  // were. With 128 bytes and a need of 40, 88 stay free and the taken block starts at 88. With a
  // need of 104 the spare 24 cannot form a block and go to the caller too.
  if (have - need >= kMinBlock) {
    const std::uint64_t front = have - need;
    pool.MakeFree(block, front, size_flags & kBeforeFree);
    pool.Insert(block);
    taken = block + front;
    taken_flags = kBeforeFree;
  } else {
    need = have;
  }
  Store(taken, need | taken_flags);
  return taken + kHeader;
}
