/*
 * Runs the real hidraw connection against one end of a socket pair while the test plays the device
 * on the other end. Connect builds the pair, DeviceSends queues a report and Unplug closes the
 * device's end, so reading, timeouts, cancelling, flushing and the loss of the device need no
 * hardware. The last test opens a file by path instead, to check that one connection at a time can
 * hold it.
 */
#include <gtest/gtest.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <thread>

#include "platform/hid_hidraw_connection.h"
#include "support/temp_dir.h"

namespace {

// A hidraw node stand-in: a packet socket keeps report boundaries the way
// the kernel hands reports out, and poll() behaves the same on it.
class HidrawConnectionTest : public ::testing::Test {
 protected:
  std::unique_ptr<HidrawConnection> Connect(bool numbered) {
    int fds[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
    // Only the first end goes to the connection; the fixture keeps this one as the device and
    // closes it itself.
    device_ = fds[1];
    HidDescriptorSummary descriptor{{64, 64, 0}, numbered};
    return std::make_unique<HidrawConnection>(fds[0], eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), descriptor);
  }
  void DeviceSends(std::vector<std::uint8_t> report) {
    ASSERT_EQ(write(device_, report.data(), report.size()), static_cast<ssize_t>(report.size()));
  }
  void Unplug() {
    close(device_);
    // Keeps the destructor from closing the same number again, which might belong to another open
    // file by then.
    device_ = -1;
  }
  ~HidrawConnectionTest() override {
    if (device_ >= 0) close(device_);
  }

  int device_ = -1;
  std::array<std::uint8_t, 64> buffer_{};
};

// Both reports are queued before the first read, which must give 4 bytes and not 6.
TEST_F(HidrawConnectionTest, HandsOutOneReportPerRead) {
  auto connection = Connect(true);
  DeviceSends({0x04, 1, 2, 3});
  DeviceSends({0x04, 9});
  HidReadResult first = connection->Read(buffer_, 1000);
  EXPECT_EQ(first.io, HidIo::kOk);
  EXPECT_EQ(first.bytes, 4u);
  EXPECT_EQ(buffer_[3], 3);
  HidReadResult second = connection->Read(buffer_, 1000);
  EXPECT_EQ(second.bytes, 2u);
  EXPECT_EQ(buffer_[1], 9);
}

TEST_F(HidrawConnectionTest, UnnumberedReportsGetAZeroIdByte) {
  auto connection = Connect(false);
  DeviceSends({0xAB, 0xCD});
  // A mark other than 0 shows that the read writes the id byte itself. The two bytes sent move up
  // by one, so 3 are reported.
  buffer_.fill(0x55);
  HidReadResult got = connection->Read(buffer_, 1000);
  EXPECT_EQ(got.io, HidIo::kOk);
  EXPECT_EQ(got.bytes, 3u);
  EXPECT_EQ(buffer_[0], 0);
  EXPECT_EQ(buffer_[1], 0xAB);
  EXPECT_EQ(buffer_[2], 0xCD);
}

TEST_F(HidrawConnectionTest, ReadWithNothingArrivingTimesOut) {
  auto connection = Connect(true);
  EXPECT_EQ(connection->Read(buffer_, 20).io, HidIo::kTimeout);
}

TEST_F(HidrawConnectionTest, CancelEndsAWaitingReadAndEveryLaterOne) {
  auto connection = Connect(true);
  HidReadResult pending;
  // A minute-long wait: only the cancel can end it in time.
  std::thread reader([&] { pending = connection->Read(buffer_, 60000); });
  // The reader may not have started waiting yet. The result is the same, as a cancel lasts: the
  // read fails whether it begins before or after.
  connection->CancelReads();
  reader.join();
  EXPECT_EQ(pending.io, HidIo::kFailed);
  DeviceSends({0x04, 1});
  EXPECT_EQ(connection->Read(buffer_, 60000).io, HidIo::kFailed);
}

TEST_F(HidrawConnectionTest, QueuedReportsOutliveTheDeviceThenReadsFail) {
  auto connection = Connect(true);
  DeviceSends({0x04, 7});
  Unplug();
  EXPECT_FALSE(connection->StillPresent());
  // The loss can already be seen here, but what arrived before it must still be handed out first.
  HidReadResult queued = connection->Read(buffer_, 1000);
  EXPECT_EQ(queued.io, HidIo::kOk);
  EXPECT_EQ(buffer_[1], 7);
  EXPECT_EQ(connection->Read(buffer_, 1000).io, HidIo::kFailed);
  const std::array<std::uint8_t, 2> report = {0x04, 1};
  EXPECT_EQ(connection->Write(report, 100), HidIo::kFailed);
}

TEST_F(HidrawConnectionTest, FlushDropsQueuedReports) {
  auto connection = Connect(true);
  for (std::uint8_t i = 0; i < 3; ++i) DeviceSends({0x04, i});
  EXPECT_TRUE(connection->StillPresent());
  EXPECT_TRUE(connection->FlushInput());
  EXPECT_EQ(connection->Read(buffer_, 10).io, HidIo::kTimeout);
}

TEST_F(HidrawConnectionTest, WritesWholeReports) {
  auto connection = Connect(true);
  const std::array<std::uint8_t, 3> report = {0x04, 0xEE, 0x01};
  EXPECT_EQ(connection->Write(report, 100), HidIo::kOk);
  std::array<std::uint8_t, 8> got{};
  EXPECT_EQ(read(device_, got.data(), got.size()), 3);
  EXPECT_EQ(got[1], 0xEE);
}

TEST(HidrawOpenTest, AnInterfaceIsHeldByOneConnectionAtATime) {
  ScopedTempDir dir;
  const std::string path = (dir.path() / "hidraw0").string();
  // The temporary stream closes the file at the end of this statement, before the connection opens
  // it.
  std::ofstream(path) << "x";
  auto first = HidrawConnection::OpenExclusive(path);
  ASSERT_NE(first, nullptr);
  // Not a HID device, so its descriptor cannot be read.
  EXPECT_FALSE(first->ReportLengths().has_value());
  EXPECT_EQ(HidrawConnection::OpenExclusive(path), nullptr);
  first.reset();
  EXPECT_NE(HidrawConnection::OpenExclusive(path), nullptr);
  EXPECT_EQ(HidrawConnection::OpenExclusive((dir.path() / "missing").string()), nullptr);
}

}  // namespace
