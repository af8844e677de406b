#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "boxlink/box_protocol.h"

// The box's input reports on their way from the reader thread (the only
// writer of `head_`) to the thread waiting for a reply (the only writer of
// `tail_`, apart from resets when no wait runs). Bytes are stored before
// the head counts them; a reply is taken only when a whole report waits.
class ReplyRing {
 public:
  static constexpr std::uint32_t kSize = 65536;

  // Bytes waiting to be taken.
  std::uint32_t Waiting() const;
  // Appends one whole report. When the ring has no room for it the report
  // is dropped, so a box that talks without end never overwrites replies
  // that are still waiting.
  bool Append(const std::uint8_t* report);
  // Takes one report: skips its id byte and copies the 63 reply bytes.
  void Take(std::uint8_t* reply);
  // Drops what waits; by the consumer.
  void Discard();
  // Empties the ring; only while nobody waits for a reply.
  void Reset();

 private:
  std::array<std::atomic<std::uint8_t>, kSize> bytes_{};
  std::atomic<std::uint32_t> head_{0};
  std::atomic<std::uint32_t> tail_{0};
};
