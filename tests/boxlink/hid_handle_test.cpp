#include "boxlink/hid_handle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Counts the transfers running on it and notes whether it was destroyed
// while one still ran. Reads wait until they are cancelled.
class WatchedConnection final : public HidConnection {
 public:
  // Kept outside the connection, because the tests read it after the connection has been
  // destroyed.
  struct Record {
    std::atomic<int> running{0};
    std::atomic<int> destroyed{0};
    std::atomic<bool> freed_in_use{false};
  };
  explicit WatchedConnection(Record& record) : record_(record) {}
  ~WatchedConnection() override {
    if (record_.running.load() != 0) record_.freed_in_use = true;
    ++record_.destroyed;
  }
  std::optional<HidReportLengths> ReportLengths() override { return std::nullopt; }
  HidReadResult Read(std::span<std::uint8_t>, int) override {
    ++record_.running;
    while (!cancelled_.load()) std::this_thread::yield();
    --record_.running;
    return {};
  }
  HidIo Write(std::span<const std::uint8_t>, int) override {
    ++record_.running;
    // Gives other threads a chance to close in the middle of the write.
    std::this_thread::yield();
    --record_.running;
    return HidIo::kOk;
  }
  void CancelReads() override { cancelled_ = true; }
  bool FlushInput() override { return true; }
  bool StillPresent() override { return true; }

 private:
  Record& record_;
  std::atomic<bool> cancelled_{false};
};

TEST(HidHandleTest, CloseLetsTheConnectionGoOnlyAfterTheLastTransfer) {
  WatchedConnection::Record record;
  HidHandle handle(std::make_unique<WatchedConnection>(record));
  std::thread reader([&] {
    HidHandle::Use use = handle.Acquire();
    std::uint8_t buffer[4];
    use->Read(buffer, 3000);
  });
  while (record.running.load() == 0) std::this_thread::yield();

  // As the link does when it closes: cancel the read, then close.
  HidHandle::Use closer = handle.Acquire();
  ASSERT_TRUE(closer);
  // Returns while the reader and `closer` still hold uses; it only stops new ones.
  handle.Close();
  EXPECT_FALSE(handle.Acquire());
  // Has to come before the join: the read ends only when it is cancelled.
  closer->CancelReads();
  reader.join();
  EXPECT_EQ(record.destroyed.load(), 0);  // `closer` still uses it
  { HidHandle::Use gone = std::move(closer); }
  EXPECT_EQ(record.destroyed.load(), 1);
  EXPECT_FALSE(record.freed_in_use.load());
  handle.Close();
  EXPECT_EQ(record.destroyed.load(), 1);
}

TEST(HidHandleTest, TransfersRacingACloseNeverFindTheirConnectionFreed) {
  for (int round = 0; round < 50; ++round) {
    WatchedConnection::Record record;
    HidHandle handle(std::make_unique<WatchedConnection>(record));
    std::vector<std::thread> writers;
    for (int t = 0; t < 3; ++t) {
      writers.emplace_back([&] {
        const std::uint8_t report[2] = {4, 0};
        while (HidHandle::Use use = handle.Acquire()) use->Write(report, 100);
      });
    }
    // Also ends the writers, whose loops run until Acquire gives nothing. The 50 rounds let the
    // close fall at different moments.
    handle.Close();
    for (std::thread& w : writers) w.join();
    EXPECT_EQ(record.destroyed.load(), 1);
    EXPECT_FALSE(record.freed_in_use.load());
  }
}

}  // namespace
