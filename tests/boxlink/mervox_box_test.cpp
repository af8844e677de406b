/*
 * Drives MervoxBox against simulated boxes on a simulated bus and checks what it returns, what it
 * shows the user and when its reader thread ends. A test builds a SimBox, may add faults, plugs it
 * in and connects. For a 64-byte box a reader thread then sorts incoming reports into replies,
 * which GetReply and WaitStatus take out, and unsolicited ones, which go to the callback. The
 * tests share the fixture's bus, host and sleeper with the box, so one that watches a local box or
 * installs its own host has to put the fixture's back.
 */
#include "boxlink/mervox_box.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "boxlink/box_identity.h"
#include "recording_callback.h"
#include "sim_bus_fixture.h"

namespace {

using Messages = std::vector<std::string>;

class MervoxBoxTest : public SimBusTest {
 protected:
  MervoxBoxTest() {
    Watch(&box_);
    box_.SetCallback(&callback_);
  }
  // A fresh reply wait that takes only what already waits.
  bool ReplyWaiting(std::uint8_t* reply) { return box_.GetReply(reply, 0); }

  RecordingCallback callback_;
  // Declared after the callback so that it is destroyed first: closing the box joins the reader,
  // which may still be calling the callback.
  MervoxBox box_;
};

TEST_F(MervoxBoxTest, ConnectInEachModeAndVariant) {
  struct Case {
    const char* name;
    std::optional<SimBoxConfig> config;  // nullopt: nothing plugged in
    // Zero or more is the mode the box reported; -1 means no matching box, -2 a request that could
    // not be sent and -3 one that was not answered.
    int result;
    bool connected;
    bool reader;
  };
  SimBoxConfig odd_lengths = SimBoxConfig::ForModel(0x105, 1);
  // The input length of 64 matches but the output length is 32, so Connect must treat this box
  // like an absent one and return -1.
  odd_lengths.lengths = HidReportLengths{64, 32, 0};
  const Case cases[] = {
      {"64-byte box in its boot loader", SimBoxConfig::ForModel(0x105, 0), 0, true, true},
      {"64-byte box running its application", SimBoxConfig::ForModel(0x105, 1), 1, true, true},
      {"64-byte box answering an unknown mode", SimBoxConfig::ForModel(0x105, 2), 2, true, true},
      {"512-byte box in its boot loader", SimBoxConfig::Box512(0), 0, true, false},
      {"512-byte box running its application", SimBoxConfig::Box512(1), 1, true, false},
      {"no box", std::nullopt, -1, false, false},
      {"box with other report lengths", odd_lengths, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<SimBox> sim;
    if (c.config) {
      sim.emplace(*c.config);
      bus.Plug(*sim);
    }
    MervoxBox box;
    Watch(&box);
    EXPECT_EQ(box.Connect(), c.result);
    EXPECT_EQ(box.Connected(), c.connected);
    EXPECT_EQ(box.ReaderRunning(), c.reader);
    if (c.connected) {
      EXPECT_EQ(box.Mode(), c.result);
    }
    // Runs for the rows that never connected too, so Disconnect has to cope with having no link.
    box.Disconnect();
    EXPECT_FALSE(box.ReaderRunning());
    if (sim) {
      // Opening the device from outside works only once the box has let go of it, so this check
      // belongs after Disconnect and before Unplug.
      EXPECT_EQ(CHIDDevice().OpenDevice(0), HID_OK) << "the box was left open";
      bus.Unplug(*sim);
    }
  }
  // The boxes watched in the loop are destroyed, so the fixture gets the member box back.
  Watch(&box_);
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(MervoxBoxTest, ConnectFailures) {
  struct Case {
    const char* name;
    SimBoxConfig config;
    SimFault fault;
    int result;
    // A failed greeting leaves the link open, while a failed information request on a 512-byte box
    // does not, though both give -2 or -3.
    bool connected;
    Messages messages;
  };
  const Case cases[] = {
      // clang-format off
      {"a greeting with the error flag still tells the mode", SimBoxConfig::ForModel(0x105, 1),
       {BOX_CMD_HELLO, 1, SimFaultAction::kErrorReply, 3}, 1, true, {}},
      {"greeting not answered: the link stays open", SimBoxConfig::ForModel(0x105, 1),
       {BOX_CMD_HELLO, 1, SimFaultAction::kNoReply}, -3, true, {}},
      {"greeting not sent", SimBoxConfig::ForModel(0x105, 1), {BOX_CMD_HELLO, 1, SimFaultAction::kRefuseWrite}, -2,
       true, {"status:5", "Send command <<BOX_CMD_HELLO>> fail!"}},
      {"information request not sent", SimBoxConfig::Box512(1), {kSimAsk, 1, SimFaultAction::kRefuseWrite}, -2, false,
       {"status:5"}},
      {"information request not answered", SimBoxConfig::Box512(1), {kSimAsk, 1, SimFaultAction::kNoReply}, -3, false,
       {}},
      // clang-format on
  };
  bus.SetReadWaitCap(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new recorder for each row keeps one row's messages out of the next row's comparison.
    RecordingHost recorder;
    InstallHost(&recorder);
    SimBox sim{c.config};
    sim.AddFault(c.fault);
    bus.Plug(sim);
    MervoxBox box;
    Watch(&box);
    EXPECT_EQ(box.Connect(), c.result);
    EXPECT_EQ(box.Connected(), c.connected);
    EXPECT_EQ(recorder.messages(), c.messages);
    box.Disconnect();
    bus.Unplug(sim);
  }
  Watch(&box_);
  // The recorder installed last was local to the loop, so the fixture's host has to be put back.
  InstallHost(&host);
}

TEST_F(MervoxBoxTest, TheHelloFailureBoxCarriesTheErrorIcon) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  sim.AddFault({BOX_CMD_HELLO, 1, SimFaultAction::kRefuseWrite});
  bus.Plug(sim);
  box_.Connect();
  // One entry for each message, in order: the status line is information, and the failed send
  // reported after it is an error.
  EXPECT_EQ(host.kinds(), (std::vector{HostUi::MessageKind::kInformation, HostUi::MessageKind::kError}));
}

TEST_F(MervoxBoxTest, IdentifyReadsModelAndIdentity) {
  struct Case {
    std::array<std::uint8_t, 3> bytes;
    std::uint32_t model;
  };
  // Printable bytes are read as hex digits, so '1', '1', '3' gives 0x113. After a leading zero
  // byte the other two are joined, so 0x04, 0x02 gives 0x402. The last row is an exception:
  // joining would give 0x451, but 0xCD61 is expected.
  const Case cases[] = {
      {{'0', '7', '5'}, 0x075},    {{'1', '1', '3'}, 0x113},     {{0x00, 0x04, 0x02}, 0x402},
      {{0x00, 0x04, 0x01}, 0x401}, {{0x00, 0x04, 0x51}, 0xCD61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    SimBoxConfig config = SimBoxConfig::ForModel(0x105, 1);
    config.model_bytes = c.bytes;
    SimBox sim{config};
    bus.Plug(sim);
    MervoxBox box;
    Watch(&box);
    ASSERT_EQ(box.Connect(), 1);
    ASSERT_TRUE(box.Identify());
    EXPECT_TRUE(box.Identified());
    EXPECT_EQ(box.Model(), c.model);
    // The c_str() cuts the expected text at its first zero byte, so the rows that start with 0x00
    // expect an empty string here.
    EXPECT_EQ(std::string(box.ModelBytes()), std::string(c.bytes.begin(), c.bytes.end()).c_str());
    EXPECT_EQ(box.IdentA(), config.ident_a);
    EXPECT_EQ(box.IdentB(), config.ident_b);
    EXPECT_EQ(box.IdentC(), config.ident_c);
    box.Disconnect();
    bus.Unplug(sim);
  }
  Watch(&box_);
}

TEST_F(MervoxBoxTest, IdentificationNotAnsweredKeepsTheLastModel) {
  SimBox sim{SimBoxConfig::ForModel(0x113, 1)};
  bus.Plug(sim);
  ASSERT_EQ(box_.Connect(), 1);
  ASSERT_TRUE(box_.Identify());
  // The 2 counts the identification already answered above, so the fault hits the next one.
  sim.AddFault({BOX_CMD_IDENT, 2, SimFaultAction::kNoReply});
  EXPECT_FALSE(box_.Identify());
  // Model() alone does not show that the last identification failed, since it keeps 0x113; a
  // caller has to ask Identified() as well.
  EXPECT_FALSE(box_.Identified());
  EXPECT_EQ(box_.Model(), 0x113u);
}

TEST_F(MervoxBoxTest, A512ByteBoxHasNoReaderSoIdentificationFails) {
  SimBox sim{SimBoxConfig::Box512(0)};
  bus.Plug(sim);
  ASSERT_EQ(box_.Connect(), 0);
  // Connecting worked without a reader, but the identification reply would have to come through
  // one.
  EXPECT_FALSE(box_.Identify());
  EXPECT_FALSE(box_.Identified());
}

TEST_F(MervoxBoxTest, AnUnsolicitedReportDuringAWaitGoesToTheCallbackNotTheReply) {
  // The application answers 1; the unsolicited report reads as mode 0.
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  sim.AddFault({BOX_CMD_HELLO, 1, SimFaultAction::kUnsolicitedFirst});
  bus.Plug(sim);
  EXPECT_EQ(box_.Connect(), 1);
  // No wait is needed: the unsolicited report came before the greeting's answer and one reader
  // handles both in order, so the callback has run by the time Connect returns.
  const auto reports = callback_.reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0][0], kBoxReportId);
  EXPECT_EQ(reports[0][1], kBoxUnsolicited);
}

TEST_F(MervoxBoxTest, AReportCutShortIsNeverPartOfAReply) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  bus.Plug(sim);
  ASSERT_EQ(box_.Connect(), 1);
  std::vector<std::uint8_t> partial(37, 0);
  // The report id is valid, so the length is the only thing that can rule this report out.
  partial[0] = kBoxReportId;
  bus.SendFromBox(sim, partial);
  std::uint8_t reply[kBoxPayloadSize];
  EXPECT_FALSE(box_.GetReply(reply, 10));

  std::vector<std::uint8_t> whole(kBoxReportSize, 0);
  whole[0] = kBoxReportId;
  for (std::size_t i = 1; i < whole.size(); ++i) whole[i] = static_cast<std::uint8_t>(i);
  bus.SendFromBox(sim, whole);
  ASSERT_TRUE(box_.GetReply(reply, 10));
  // The report id is not part of the reply, which shifts everything by one: reply[0] is whole[1],
  // which is 1. Bytes left over from the partial report would show up as zeros.
  for (std::size_t i = 0; i < kBoxPayloadSize; ++i) EXPECT_EQ(reply[i], i + 1) << "reply byte " << i;
}

TEST_F(MervoxBoxTest, ABoxThatNeverStopsTalkingCannotOverwriteWaitingReplies) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  bus.Plug(sim);
  ASSERT_EQ(box_.Connect(), 1);
  constexpr int kSent = 1100;  // more than the ring holds
  for (int i = 0; i < kSent; ++i) {
    std::vector<std::uint8_t> report(kBoxReportSize, 0);
    report[0] = kBoxReportId;
    // The number goes in low byte first, after the byte that marks unsolicited reports, which
    // stays zero. Report 300 carries 44 and 1.
    report[2] = static_cast<std::uint8_t>(i & 0xFF);
    report[3] = static_cast<std::uint8_t>(i >> 8);
    bus.SendFromBox(sim, report);
  }
  sleeper.WaitUntil(0, {});  // until the reader has seen them all

  std::uint8_t reply[kBoxPayloadSize];
  int taken = 0;
  while (ReplyWaiting(reply)) {
    // Without the report id the number sits at 1 and 2, so 44 | 1 << 8 gives 300 again. Had new
    // reports replaced old ones, the first number read would not be 0.
    ASSERT_EQ(reply[1] | reply[2] << 8, taken) << "replies out of order or overwritten";
    ++taken;
  }
  // A full ring drops what arrives next, so exactly the first ringful survives.
  EXPECT_EQ(taken, static_cast<int>(ReplyRing::kSize / kBoxReportSize));
}

TEST_F(MervoxBoxTest, WaitStatusResults) {
  struct Case {
    const char* name;
    std::optional<SimFault> fault;
    // Zero means success, so an error flag with code 0 needs a value of its own.
    std::uint8_t status;
  };
  const Case cases[] = {
      {"good", std::nullopt, 0},
      {"error flag with a code", SimFault{BOX_CMD_UNLOCK, 0, SimFaultAction::kErrorReply, 5}, 5},
      {"error flag without a code is still an error", SimFault{BOX_CMD_UNLOCK, 0, SimFaultAction::kErrorReply, 0},
       MervoxBox::kErrorWithoutCode},
      {"no reply", SimFault{BOX_CMD_UNLOCK, 0, SimFaultAction::kNoReply}, MervoxBox::kNoReply},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimBox sim{SimBoxConfig::ForModel(0x105, 0)};
    if (c.fault) sim.AddFault(*c.fault);
    bus.Plug(sim);
    ASSERT_EQ(box_.Connect(), 0);
    ASSERT_TRUE(box_.SendCommand(BOX_CMD_UNLOCK, 0, 0));
    EXPECT_EQ(box_.WaitStatus(nullptr, MervoxBox::kFlowPolls), c.status);
    box_.Disconnect();
    bus.Unplug(sim);
  }
}

TEST_F(MervoxBoxTest, AfterAStopOnlyAPageInProgressStillWaitsForItsReplies) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 0)};
  bus.Plug(sim);
  ASSERT_EQ(box_.Connect(), 0);
  box_.RequestStop();
  EXPECT_TRUE(box_.StopRequested());
  {
    // The guard covers this block only; once it is destroyed, the stop takes effect for the waits
    // that follow.
    const MervoxBox::PageInProgress page(box_);
    ASSERT_TRUE(box_.SendCommand(BOX_CMD_UNLOCK, 0, 0));
    EXPECT_EQ(box_.WaitStatus(nullptr, MervoxBox::kFlowPolls), 0) << "the page's reply was given up";
  }
  const long long before = sleeper.PretendedMs();
  sim.AddFault({BOX_CMD_UNLOCK, 0, SimFaultAction::kNoReply});
  ASSERT_TRUE(box_.SendCommand(BOX_CMD_UNLOCK, 0, 0));
  EXPECT_EQ(box_.WaitStatus(nullptr, MervoxBox::kFlowPolls), MervoxBox::kNoReply);
  // The pretended clock moves when the box sleeps, so an unchanged time means it gave up without
  // sleeping once.
  EXPECT_EQ(sleeper.PretendedMs(), before) << "a stopped box still waited for a reply";
  box_.Disconnect();
}

TEST_F(MervoxBoxTest, AReplyLeftOverFromAnEarlierCommandIsNotTakenForTheNext) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  // The second unlock reply is still unread when the greeting is sent, and must be discarded, not
  // matched to it.
  sim.AddFault({BOX_CMD_UNLOCK, 1, SimFaultAction::kDuplicateReply});
  bus.Plug(sim);
  ASSERT_EQ(box_.Connect(), 1);
  ASSERT_TRUE(box_.SendCommand(BOX_CMD_UNLOCK, 0, 0));
  ASSERT_EQ(box_.WaitStatus(nullptr, MervoxBox::kFlowPolls), 0);
  ASSERT_TRUE(box_.SendCommand(BOX_CMD_HELLO, 0, 0));
  std::uint8_t data[60];
  ASSERT_EQ(box_.WaitStatus(data, MervoxBox::kFlowPolls), 0);
  // The greeting's data starts with the mode, 1 for a running application.
  EXPECT_EQ(data[0], 1) << "took the unlock's second reply for the greeting's";
}

TEST_F(MervoxBoxTest, DisconnectEndsAReaderWaitingInItsReadAtOnce) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  bus.Plug(sim);
  ASSERT_EQ(box_.Connect(), 1);
  // The reader now waits in a 3 s read, longer than Disconnect waits for it.
  box_.Disconnect();
  EXPECT_FALSE(box_.ReaderRunning());
  EXPECT_FALSE(box_.Connected());
  // A reader that did not end in time would have left "Disconnect device fail!" here.
  EXPECT_TRUE(host.messages().empty());
  EXPECT_EQ(CHIDDevice().OpenDevice(0), HID_OK);
}

// Holds the reader inside the callback until released.
class StuckCallback final : public BoxCallback {
 public:
  void Notify(int, const char*, const std::uint8_t*) override {
    // Set before the loop, so a test that sees it knows the reader is already held and can call
    // Disconnect.
    entered = true;
    while (!released.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::atomic<bool> entered{false};
  std::atomic<bool> released{false};
};

TEST_F(MervoxBoxTest, AReaderThatReallyHangsIsReportedAndTheDeviceClosedAnyway) {
  StuckCallback stuck;
  box_.SetCallback(&stuck);
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  bus.Plug(sim);
  ASSERT_EQ(box_.Connect(), 1);
  std::vector<std::uint8_t> unsolicited(kBoxReportSize, 0);
  unsolicited[0] = kBoxReportId;
  unsolicited[1] = kBoxUnsolicited;
  bus.SendFromBox(sim, unsolicited);
  while (!stuck.entered.load()) std::this_thread::yield();

  // Disconnect joins the reader, so the callback is let go from here once
  // the user has been told and the device closed.
  std::atomic<bool> closed_while_stuck{false};
  std::jthread release([&] {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The time limit frees the reader even if the device is never closed; otherwise Disconnect
    // would wait in its join for ever instead of letting the test fail.
    while (!closed_while_stuck && std::chrono::steady_clock::now() < give_up) {
      closed_while_stuck = !host.messages().empty() && CHIDDevice().OpenDevice(0) == HID_OK;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stuck.released = true;
  });
  box_.Disconnect();
  EXPECT_EQ(host.messages(), Messages{"Disconnect device fail!"});
  // The value is final by now: Disconnect cannot return until the callback is released, which
  // happens after the loop has stored its last result.
  EXPECT_TRUE(closed_while_stuck.load()) << "the device was not closed";
  EXPECT_FALSE(box_.ReaderRunning()) << "Disconnect returned before the reader had ended";
}

// Threads of this process now.
int ThreadCount() {
  // Linux lists each thread of the process as one directory here.
  int count = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

// A joined thread wakes its joiner before the kernel takes it off the task
// list, so on a busy machine it may still be listed for a moment. A reader
// that really outlived its link is still listed after a second.
int ThreadCountOnceSettledAt(int expected) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  int count = ThreadCount();
  while (count != expected && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    count = ThreadCount();
  }
  return count;
}

TEST_F(MervoxBoxTest, ClosingTheLinkJoinsItsReaderWhileTheBoxTalks) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  bus.Plug(sim);
  std::vector<std::uint8_t> unsolicited(kBoxReportSize, 0);
  unsolicited[0] = kBoxReportId;
  unsolicited[1] = kBoxUnsolicited;
  // Counted again after the first round: a sanitizer's runtime may start a
  // thread of its own once the program has more than one.
  const int threads_before = ThreadCount();
  // Negative until the first round has measured the count that later rounds must return to.
  int threads = -1;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    // Both are on the heap so that the round can destroy the box first and its callback
    // afterwards.
    auto callback = std::make_unique<RecordingCallback>();
    auto box = std::make_unique<MervoxBox>();
    Watch(box.get());
    box->SetCallback(callback.get());
    ASSERT_EQ(box->Connect(), 1);
    for (int i = 0; i < 50; ++i) bus.SendFromBox(sim, unsolicited);
    // Closed either way: by Disconnect, or by the box going.
    if (round % 2 == 0) {
      box->Disconnect();
      EXPECT_FALSE(box->ReaderRunning());
    }
    // Moves the fixture off this box before it is freed.
    Watch(&box_);
    box.reset();
    if (threads < 0) threads = ThreadCountOnceSettledAt(threads_before);
    EXPECT_EQ(ThreadCountOnceSettledAt(threads), threads) << "a reader outlived its link";
    // A reader still delivering reports would now use a freed callback.
    callback.reset();
  }
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(MervoxBoxTest, AReaderDoesNotSpinOnABoxThatHasGone) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  bus.Plug(sim);
  ASSERT_EQ(box_.Connect(), 1);
  // The link stays open, so the reader lives on with reads that no longer have a box to wait for,
  // and has to pause between tries by itself.
  bus.Unplug(sim);
  const long before = bus.ReadCalls();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // About ten retries; a reader that spins makes tens of thousands.
  EXPECT_LT(bus.ReadCalls() - before, 200);
}

}  // namespace
