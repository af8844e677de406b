/*
 * Exercises the global key queue, which holds sixteen codes and uses 0 to say that it is empty.
 * The tests cover order, refusal when full, running counts that wrap, and taking a run of equal
 * codes from the head. The last one runs one pushing and one popping thread against each other and
 * checks that the accepted codes arrive complete and in order.
 */
#include "runtime/key_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class KeyQueueTest : public ::testing::Test {
 protected:
  void SetUp() override { KeyQueueReset(); }
  void PushAll(std::initializer_list<std::uint8_t> codes) {
    // A failed assertion in a helper leaves only the helper, so the calling test would still go
    // on.
    for (auto c : codes) ASSERT_EQ(KeyQueuePush(c), 1);
  }
};

TEST_F(KeyQueueTest, SixteenFitTheSeventeenthIsRefusedUntilOneIsTaken) {
  for (int i = 1; i <= 16; ++i) ASSERT_EQ(KeyQueuePush(static_cast<std::uint8_t>(i)), 1) << i;
  EXPECT_EQ(KeyQueuePush(99), 0);
  // The refused push is not counted.
  EXPECT_EQ(KeyQueue.write_count(), 16u);
  EXPECT_EQ(KeyQueuePeek(), 1);
  EXPECT_EQ(KeyQueuePop(), 1);
  EXPECT_EQ(KeyQueuePush(17), 1);
  for (int i = 2; i <= 17; ++i) ASSERT_EQ(KeyQueuePop(), i);
  EXPECT_EQ(KeyQueuePop(), 0);
}

TEST_F(KeyQueueTest, CodesComeOutInOrderAndEmptyGivesZero) {
  EXPECT_EQ(KeyQueuePop(), 0);
  EXPECT_EQ(KeyQueuePeek(), 0);
  PushAll({KEY_FUN2, KEY_KNOB1_RIGHT, KEY_FUN1});
  EXPECT_EQ(KeyQueuePeek(), KEY_FUN2);
  EXPECT_EQ(KeyQueuePeek(), KEY_FUN2);
  EXPECT_EQ(KeyQueuePop(), KEY_FUN2);
  EXPECT_EQ(KeyQueuePop(), KEY_KNOB1_RIGHT);
  EXPECT_EQ(KeyQueuePop(), KEY_FUN1);
  EXPECT_EQ(KeyQueuePop(), 0);
  EXPECT_EQ(KeyQueue.read_count(), 3u);
  EXPECT_EQ(KeyQueue.write_count(), 3u);
}

TEST_F(KeyQueueTest, CountsWrapWithoutChangingWhatWaits) {
  // The first start passes 65536 after six pushes, the second passes the 32-bit limit after eight.
  // There the write count ends at 8, and 8 minus 0xFFFFFFF8 is still 16 in unsigned arithmetic.
  for (std::uint32_t start : {65530u, 0xFFFFFFF8u}) {
    KeyQueue.SetCountsForTest(start, start);
    for (int i = 0; i < 16; ++i) ASSERT_EQ(KeyQueuePush(static_cast<std::uint8_t>(i + 1)), 1);
    EXPECT_EQ(KeyQueuePush(50), 0) << start;
    EXPECT_EQ(KeyQueue.Waiting(), 16);
    for (int i = 0; i < 16; ++i) ASSERT_EQ(KeyQueuePop(), i + 1);
    EXPECT_EQ(KeyQueue.Waiting(), 0);
    EXPECT_EQ(KeyQueuePop(), 0);
  }
}

TEST_F(KeyQueueTest, RepeatCountTakesTheRunAtTheHead) {
  struct Case {
    std::vector<std::uint8_t> queue;
    std::uint8_t code;
    int count;
    std::uint8_t head_after;
  };
  const Case cases[] = {
      // clang-format off
      {{22, 22, 22, 19}, 22, 3, 19},
      {{19, 22}, 22, 0, 19},
      {{22, 22}, 0, 0, 22},
      {{22, 22}, 22, 2, 0},
      {{}, 22, 0, 0},
      {{24, 25, 24}, 24, 1, 25},
      // clang-format on
  };
  for (const Case& c : cases) {
    KeyQueueReset();
    for (auto k : c.queue) KeyQueuePush(k);
    // The call removes the run it counts: 22, 22, 22, 19 gives 3 and leaves 19 at the head. A run
    // broken by another code ends there, and code 0 takes nothing.
    EXPECT_EQ(KeyQueueRepeatCount(c.code), c.count);
    EXPECT_EQ(KeyQueuePeek(), c.head_after);
  }
}

TEST_F(KeyQueueTest, ProducerAndConsumerOnTwoThreadsLoseNothingAccepted) {
  constexpr int kCodes = 20000;
  std::vector<std::uint8_t> accepted;
  std::vector<std::uint8_t> received;
  std::thread producer([&] {
    for (int i = 0; i < kCodes; ++i) {
      // Codes run from 1 to 27, clear of both 0 for empty and 255 for the end mark.
      const auto code = static_cast<std::uint8_t>(1 + i % 27);
      if (KeyQueuePush(code)) accepted.push_back(code);
    }
    KeyQueuePush(255);  // end mark; retried until taken
  });
  std::thread consumer([&] {
    for (;;) {
      const std::uint8_t code = KeyQueuePop();
      if (code == 255) break;
      if (code != 0) received.push_back(code);
    }
  });
  // Joined first, so that there is still only one pushing thread when this one takes over.
  producer.join();
  // The end mark may have been refused by a full queue: push until it fits.
  while (KeyQueuePush(255) == 0) std::this_thread::yield();
  // If both end marks were accepted, the consumer stops at the first and the other stays queued
  // until the next reset.
  consumer.join();
  EXPECT_EQ(received, accepted);
}

}  // namespace
