#include "boxlink/reply_ring.h"

namespace {
// The counts run on past 65536 and index the ring modulo its size.
constexpr std::uint32_t Slot(std::uint32_t count) { return count % ReplyRing::kSize; }
}  // namespace

std::uint32_t ReplyRing::Waiting() const {
  const std::uint32_t waiting = head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_acquire);
  // A reset that crossed a consumer's step leaves the tail ahead of the
  // head; nothing of that is a reply.
  return waiting <= kSize ? waiting : 0;
}

bool ReplyRing::Append(const std::uint8_t* report) {
  const std::uint32_t head = head_.load(std::memory_order_relaxed);
  const std::uint32_t used = head - tail_.load(std::memory_order_acquire);
  if (used > kSize - kBoxReportSize) return false;
  for (std::uint32_t i = 0; i < kBoxReportSize; ++i) bytes_[Slot(head + i)].store(report[i], std::memory_order_relaxed);
  head_.store(head + kBoxReportSize, std::memory_order_release);
  return true;
}

void ReplyRing::Take(std::uint8_t* reply) {
  const std::uint32_t tail = tail_.load(std::memory_order_relaxed);
  for (std::uint32_t i = 0; i < kBoxPayloadSize; ++i) {
    reply[i] = bytes_[Slot(tail + 1 + i)].load(std::memory_order_relaxed);
  }
  tail_.store(tail + kBoxReportSize, std::memory_order_release);
}

void ReplyRing::Discard() { tail_.store(head_.load(std::memory_order_acquire), std::memory_order_release); }

void ReplyRing::Reset() {
  head_.store(0, std::memory_order_release);
  tail_.store(0, std::memory_order_release);
}
