/*
 * Runs CComPort against a pseudo-terminal whose far end is held by PtyPeer, so opening, mode
 * setting and data transfer go through the real terminal driver. Bytes sent by the peer are moved
 * into the port's ring in the background, and ReadWait takes them out from there. Tests therefore
 * wait on RxAvailable before they read or count. The ComPortLink fixture replaces the port's nap
 * with a counter, which lets timeouts be checked without spending the time.
 */
#include "bench/com_port.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>
#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "bench/pty_peer.h"
#include "support/text_bytes.h"

namespace {

using namespace std::chrono_literals;

// Waits (for real) until the reader has put the expected count into the ring.
bool WaitForWaiting(const CComPort& port, std::size_t count) {
  for (int i = 0; i < 2000 && port.RxAvailable() < count; ++i) std::this_thread::sleep_for(1ms);
  // Equality is asked for, so more bytes than expected fail just as a timeout after 2000 sleeps
  // does.
  return port.RxAvailable() == count;
}

std::string Drain(CComPort& port, std::size_t count) {
  std::string out(count, '\0');
  // With a wait of 1 ReadWait does not nap, so this takes what is there now and may return fewer
  // than count bytes.
  const std::size_t got = port.ReadWait({reinterpret_cast<std::uint8_t*>(out.data()), count}, 1);
  out.resize(got);
  return out;
}

TEST(ComPortPath, MapsComNumbersToSerialDevices) {
  const std::vector<std::pair<int, std::string>> cases{
      {1, "/dev/ttyS0"}, {4, "/dev/ttyS3"}, {12, "/dev/ttyS11"}, {0, ""}, {-3, ""}};
  // COM numbers start at 1 and the device numbers at 0, so COM4 is ttyS3; numbers below 1 give an
  // empty path.
  for (const auto& [n, path] : cases) EXPECT_EQ(ComPortPath(n), path) << "COM" << n;
}

TEST(ComPortOpen, MissingOrUnfitPortsFailWithoutAReader) {
  for (int n : {0, -1, 4000}) {
    CComPort port;
    EXPECT_FALSE(port.OpenPort(n)) << "COM" << n;
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.SetMode("115200,n,8,1"), CComPort::kNoPort);
  }
  // /dev/null can be opened but is no terminal, so opening the file alone is not enough for
  // success.
  for (const char* path : {"/dev/null", "/nonexistent/tty", ""}) {
    CComPort port;
    EXPECT_FALSE(port.OpenDevice(path)) << path;
    EXPECT_FALSE(port.IsOpen());
  }
}

TEST(ComPortOpen, SetModeBeforeOpenHasNoPort) {
  CComPort port;
  EXPECT_EQ(port.SetMode("115200,n,8,1"), CComPort::kNoPort);
}

TEST(ComPortOpen, HoldsTheDeviceExclusively) {
  PtyPeer peer;
  ASSERT_TRUE(peer.ok());
  CComPort port;
  ASSERT_TRUE(port.OpenDevice(peer.slave_path()));

  const int other = open(peer.slave_path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (other < 0) {
    EXPECT_EQ(errno, EBUSY);
  } else {
    // Root may open an exclusive terminal anyway; the flag must still be set.
    int exclusive = 0;
    EXPECT_EQ(ioctl(other, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1);
    close(other);
  }
}

TEST(ComPortOpen, ASecondOpenFailsEvenForRootAndTheClosedPortOpensAgainAtOnce) {
  PtyPeer peer;
  ASSERT_TRUE(peer.ok());
  // Opened before the port, so it can look at the terminal afterwards.
  const int observer = open(peer.slave_path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(observer, 0);
  {
    CComPort first;
    ASSERT_TRUE(first.OpenDevice(peer.slave_path()));
    CComPort second;
    // Root gets past the kernel's exclusive flag, so the refusal must not depend on that flag
    // alone.
    EXPECT_FALSE(second.OpenDevice(peer.slave_path())) << "running as uid " << getuid();
    EXPECT_FALSE(second.IsOpen());
    first.ClosePort();
  }
  // Starts at 1 so that the 0 expected below has to come from the ioctl.
  int exclusive = 1;
  ASSERT_EQ(ioctl(observer, TIOCGEXCL, &exclusive), 0);
  EXPECT_EQ(exclusive, 0) << "the closed port left the terminal exclusive";
  // A fresh object is needed here, because a port that was closed refuses to open again.
  CComPort again;
  EXPECT_TRUE(again.OpenDevice(peer.slave_path()));
  again.ClosePort();
  close(observer);
}

TEST(ComPortOpen, IsNotReopenedAfterClosing) {
  PtyPeer peer;
  ASSERT_TRUE(peer.ok());
  CComPort port;
  ASSERT_TRUE(port.OpenDevice(peer.slave_path()));
  port.ClosePort();
  EXPECT_FALSE(port.IsOpen());
  // The peer sees a hang-up only when the last descriptor of the port's side is closed, so this
  // shows that ClosePort let go of the device.
  EXPECT_TRUE(peer.HungUp());
  EXPECT_FALSE(port.OpenDevice(peer.slave_path()));
  EXPECT_EQ(port.WritePort(TextBytes("x")), 0u);
}

TEST(ComPortMode, AppliesTheModeString) {
  PtyPeer peer;
  ASSERT_TRUE(peer.ok());
  // Opened before the port, so that exclusive mode does not lock it out.
  const int observer = open(peer.slave_path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(observer, 0);
  CComPort port;
  ASSERT_TRUE(port.OpenDevice(peer.slave_path()));

  EXPECT_EQ(port.SetMode("9600,o,7,2"), CComPort::kModeSet);
  termios state{};
  ASSERT_EQ(tcgetattr(observer, &state), 0);
  // A pseudo-terminal keeps the speed and stop bits but always reports eight
  // data bits without parity; ApplySerialMode's own test covers those.
  EXPECT_EQ(cfgetospeed(&state), B9600);
  EXPECT_TRUE(state.c_cflag & CSTOPB);
  EXPECT_FALSE(state.c_lflag & (ICANON | ECHO)) << "the port must stay raw";

  // x is no parity letter. The speed checked afterwards must still be the 9600 set before, not the
  // 115200 of the refused string.
  EXPECT_EQ(port.SetMode("115200,x,8,1"), CComPort::kStateRefused);
  ASSERT_EQ(tcgetattr(observer, &state), 0);
  EXPECT_EQ(cfgetospeed(&state), B9600) << "a refused mode changes nothing";
  port.ClosePort();
  close(observer);
}

class ComPortLink : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(peer_.ok());
    // This nap returns at once and only counts. Time asked for adds up in nap_ms_, and on_nap_
    // lets a test act in the middle of a wait, with the first nap numbered 1.
    port_ = std::make_unique<CComPort>([this](std::chrono::milliseconds d) {
      ++naps_;
      nap_ms_ += d.count();
      if (on_nap_) on_nap_(naps_);
    });
    ASSERT_TRUE(port_->OpenDevice(peer_.slave_path()));
  }

  PtyPeer peer_;
  // Declared after peer_, so it is destroyed first, while the far end still exists; its nap
  // callback also uses the members of this fixture.
  std::unique_ptr<CComPort> port_;
  int naps_ = 0;
  long nap_ms_ = 0;
  std::function<void(int)> on_nap_;
};

TEST_F(ComPortLink, BytesPassUnchangedBothWays) {
  const std::string to_port = "d ee 1\r\n\x00\x7f\xff text\n";
  peer_.Send(to_port);
  ASSERT_TRUE(WaitForWaiting(*port_, to_port.size()));
  EXPECT_EQ(Drain(*port_, 64), to_port);

  const std::string from_port = "d ee 2\r\n\r\x03";
  EXPECT_EQ(port_->WritePort(TextBytes(from_port)), from_port.size());
  EXPECT_EQ(peer_.ReceiveFor(200ms), from_port);
}

TEST_F(ComPortLink, ReadWaitNapsUntilEnoughOrTheWaitIsOver) {
  struct Case {
    std::size_t waiting, wanted;
    unsigned wait_ms;
    std::size_t copied;
    int naps;
  };
  const Case cases[] = {
      {3, 10, 50, 3, 49},   // too few: the whole wait, then what is there
      {25, 10, 50, 10, 0},  // enough: at once, the rest stays
      {0, 10, 0, 0, 99},    // 0 means 100 ms
      {0, 4, 1, 0, 0},      // a wait of 1 does not nap at all
      {4, 4, 50, 4, 0},
  };
  // A wait of w ms gives at most w - 1 naps: 50 gives 49, 1 gives none, and 0 counts as 100 and
  // gives 99. The naps end early once the wanted number is waiting.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.waiting << " waiting, " << c.wanted << " wanted, wait " << c.wait_ms);
    // Bytes left by the case before, such as the 15 that remain of 25, would spoil the next count.
    port_->PurgePort();
    peer_.Send(std::string(c.waiting, 'w'));
    ASSERT_TRUE(WaitForWaiting(*port_, c.waiting));
    naps_ = 0;
    nap_ms_ = 0;
    std::vector<std::uint8_t> buffer(c.wanted);
    EXPECT_EQ(port_->ReadWait(buffer, c.wait_ms), c.copied);
    EXPECT_EQ(naps_, c.naps);
    EXPECT_EQ(nap_ms_, c.naps) << "each nap is 1 ms";
    EXPECT_EQ(port_->RxAvailable(), c.waiting - c.copied);
  }
}

TEST_F(ComPortLink, ReadWaitStopsNappingWhenTheRestArrives) {
  peer_.Send("abc");
  ASSERT_TRUE(WaitForWaiting(*port_, 3));
  on_nap_ = [this](int nap) {
    if (nap != 5) return;
    peer_.Send("defghij");
    // The nap does not end until all ten bytes are in the ring, so ReadWait finds enough right
    // after nap 5 and the count is exact.
    WaitForWaiting(*port_, 10);
  };
  std::vector<std::uint8_t> buffer(10);
  ASSERT_EQ(port_->ReadWait(buffer, 50), 10u);
  EXPECT_EQ(naps_, 5);
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "abcdefghij");
}

TEST_F(ComPortLink, PurgeDropsWhatWaitsButNotWhatComesLater) {
  peer_.Send("old bytes");
  ASSERT_TRUE(WaitForWaiting(*port_, 9));
  port_->PurgePort();
  EXPECT_EQ(port_->RxAvailable(), 0u);
  peer_.Send("new");
  ASSERT_TRUE(WaitForWaiting(*port_, 3));
  EXPECT_EQ(Drain(*port_, 16), "new");
}

TEST_F(ComPortLink, AFloodNeitherOverwritesUnreadBytesNorOutgrowsTheRing) {
  // Several times the ring, in a pattern whose every byte tells its place.
  std::string flood(5 * CComPort::kRingSize + 123, '\0');
  // The i / 251 term breaks the 256-byte period of i * 7: byte 0 is 0 and byte 256 is 1. Without
  // it, a loss of exactly 256 bytes could go unnoticed.
  for (std::size_t i = 0; i < flood.size(); ++i) flood[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  // Send blocks once the terminal's buffer is full, so it needs its own thread while this one
  // holds back from reading.
  std::thread sender([&] { peer_.Send(flood); });

  // Let the ring fill up before anything is taken out.
  for (int i = 0; i < 2000 && port_->RxAvailable() < CComPort::kMaxWaiting; ++i) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(port_->RxAvailable(), CComPort::kMaxWaiting);

  std::string got;
  std::vector<std::uint8_t> buffer(4096);
  for (int idle = 0; got.size() < flood.size() && idle < 2000;) {
    EXPECT_LE(port_->RxAvailable(), CComPort::kMaxWaiting);
    const std::size_t n = port_->ReadWait(buffer, 1);
    // Counts empty reads in a row; 2000 of them end the loop, so lost bytes lead to a failed size
    // check and not to an endless loop.
    idle = n == 0 ? idle + 1 : 0;
    // A real sleep, since the fixture's naps take no time and the reader needs some to refill the
    // ring.
    if (n == 0) std::this_thread::sleep_for(1ms);
    got.append(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
  }
  // Joined before the assertion, which leaves the function on failure; destroying a thread that is
  // still joinable ends the program.
  sender.join();
  ASSERT_EQ(got.size(), flood.size());
  EXPECT_TRUE(got == flood) << "bytes lost or out of order";
}

TEST_F(ComPortLink, ClosesCleanlyAfterThePeerHangsUp) {
  peer_.Send("partial li");
  ASSERT_TRUE(WaitForWaiting(*port_, 10));
  peer_.HangUp();
  std::this_thread::sleep_for(50ms);
  // Bytes that reached the ring before the hang-up can still be read after it.
  EXPECT_EQ(Drain(*port_, 64), "partial li");
  port_->ClosePort();
  EXPECT_FALSE(port_->IsOpen());
}

}  // namespace
