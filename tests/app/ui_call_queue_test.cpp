/*
 * Checks that UiCallQueue hands calls posted on other threads to the thread that owns the
 * application object, and that calls still pending when the queue is destroyed are freed without
 * being run.
 */
#include "pages/ui_call_queue.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QThread>
#include <memory>
#include <thread>
#include <vector>

#include "qt_app.h"

namespace {

TEST(UiCallQueueTest, CallsFromOtherThreadsRunOnTheOwnerInPostingOrder) {
  TestApp();
  UiCallQueue queue;
  std::vector<int> ran[2];
  bool all_on_owner = true;
  constexpr int kEach = 500;
  std::vector<std::thread> posters;
  for (int t = 0; t < 2; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        queue.Post([&, t, i] {
          // The flag and the vectors have no lock; that works because the calls run on one thread.
          all_on_owner = all_on_owner && QThread::currentThread() == qApp->thread();
          ran[t].push_back(i);
        });
      }
    });
  }
  for (std::thread& poster : posters) poster.join();
  ASSERT_EVENTUALLY(ran[0].size() + ran[1].size() == std::size_t{2 * kEach});
  EXPECT_TRUE(all_on_owner);
  for (const std::vector<int>& calls : ran) {
    // Order is checked per poster, as the two threads may interleave freely.
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(calls[static_cast<std::size_t>(i)], i);
  }
}

TEST(UiCallQueueTest, CallsNotRunWhenTheQueueGoesAwayAreDropped) {
  TestApp();
  auto runs = std::make_shared<int>(0);
  {
    UiCallQueue queue;
    std::thread poster([&] { queue.Post([runs] { ++*runs; }); });
    // No events are processed before the queue's scope ends, so the call is still pending then.
    poster.join();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(*runs, 0);
  EXPECT_EQ(runs.use_count(), 1) << "the dropped call was freed";
}

}  // namespace
