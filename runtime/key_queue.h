#pragma once

#include <atomic>
#include <cstdint>

#include "runtime/key_codes.h"

// The 16-entry ring between the page controls (single producer, UI thread)
// and the running screens (single consumer, device task thread). The counts
// run freely; their 16-bit difference is the number of waiting codes.
class KeyQueueRing {
 public:
  static constexpr std::uint16_t kCapacity = 16;

  void Reset() noexcept;
  // 1 when accepted, 0 when the queue is full (the code is lost).
  int Push(std::uint8_t code) noexcept;
  std::uint8_t Pop() noexcept;
  std::uint8_t Peek() const noexcept;
  // Takes the run of `code` at the head and says how long it was.
  std::uint8_t RepeatCount(std::uint8_t code) noexcept;

  std::uint16_t Waiting() const noexcept;
  std::uint32_t write_count() const noexcept { return write_count_.load(std::memory_order_acquire); }
  std::uint32_t read_count() const noexcept { return read_count_.load(std::memory_order_acquire); }
  // Lets tests start the counts anywhere to see them wrap.
  void SetCountsForTest(std::uint32_t write_count, std::uint32_t read_count) noexcept;

 private:
  std::atomic<std::uint32_t> write_count_{0};
  std::atomic<std::uint32_t> read_count_{0};
  std::atomic<std::uint8_t> slots_[kCapacity] = {};
};

extern KeyQueueRing KeyQueue;

void KeyQueueReset() noexcept;
int KeyQueuePush(std::uint8_t code) noexcept;
std::uint8_t KeyQueuePop() noexcept;
std::uint8_t KeyQueuePeek() noexcept;
std::uint8_t KeyQueueRepeatCount(std::uint8_t code) noexcept;
