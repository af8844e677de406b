/*
 * Passes key codes through a ring without a lock. A push fills a slot and then raises the write
 * count; a pop reads a slot and then raises the read count. The free functions work on the one
 * global ring, and their push also notifies the task.
 */
#include "runtime/key_queue.h"

#include "runtime/task_wake.h"

KeyQueueRing KeyQueue;

namespace {
// Needs a power-of-two capacity: count 18 falls in slot 2.
constexpr std::uint32_t kSlotMask = KeyQueueRing::kCapacity - 1;
}

void KeyQueueRing::Reset() noexcept {
  write_count_.store(0, std::memory_order_release);
  read_count_.store(0, std::memory_order_release);
}

std::uint16_t KeyQueueRing::Waiting() const noexcept {
  // Unsigned subtraction stays right when a count wraps: write 2 and read 4294967294 give 4.
  return static_cast<std::uint16_t>(write_count_.load(std::memory_order_acquire) -
                                    read_count_.load(std::memory_order_acquire));
}

int KeyQueueRing::Push(std::uint8_t code) noexcept {
  if (Waiting() >= kCapacity) return 0;
  const std::uint32_t w = write_count_.load(std::memory_order_relaxed);
  slots_[w & kSlotMask].store(code, std::memory_order_relaxed);
  // Raised after the slot is filled, so a consumer that sees the new count also sees the code.
  write_count_.store(w + 1, std::memory_order_release);
  return 1;
}

std::uint8_t KeyQueueRing::Peek() const noexcept {
  if (Waiting() == 0) return 0;
  return slots_[read_count_.load(std::memory_order_relaxed) & kSlotMask].load(std::memory_order_relaxed);
}

std::uint8_t KeyQueueRing::Pop() noexcept {
  if (Waiting() == 0) return 0;
  const std::uint32_t r = read_count_.load(std::memory_order_relaxed);
  const std::uint8_t code = slots_[r & kSlotMask].load(std::memory_order_relaxed);
  // Raised only once the code is read, because the producer may then reuse the slot.
  read_count_.store(r + 1, std::memory_order_release);
  return code;
}

std::uint8_t KeyQueueRing::RepeatCount(std::uint8_t code) noexcept {
  // Code 0 must be turned away: Peek gives 0 on an empty ring, so the loop would never end.
  if (code == 0 || Peek() != code) return 0;
  std::uint8_t n = 0;
  do {
    // Emptiness is judged afresh each pass, so a code pushed meanwhile is
    // either counted and taken or left for later, never counted alone.
    if (Waiting() != 0) read_count_.store(read_count_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    ++n;
  } while (Peek() == code);
  return n;
}

void KeyQueueRing::SetCountsForTest(std::uint32_t write_count, std::uint32_t read_count) noexcept {
  write_count_.store(write_count, std::memory_order_release);
  read_count_.store(read_count, std::memory_order_release);
}

void KeyQueueReset() noexcept { KeyQueue.Reset(); }
int KeyQueuePush(std::uint8_t code) noexcept {
  const int pushed = KeyQueue.Push(code);
  TaskWakeNotify();
  return pushed;
}
std::uint8_t KeyQueuePop() noexcept { return KeyQueue.Pop(); }
std::uint8_t KeyQueuePeek() noexcept { return KeyQueue.Peek(); }
std::uint8_t KeyQueueRepeatCount(std::uint8_t code) noexcept { return KeyQueue.RepeatCount(code); }
