/*
 * Runs both flash flows against a simulated box and checks what reached the flash, what was sent,
 * how long the flow slept and what the callback and the listener heard. A box in mode 0 is erased,
 * loaded and programmed page by page and then told to quit into its new firmware; a box in mode 1
 * is only sent to its boot loader, so a full update takes two runs. The failure test replays the
 * shared rows, each against a fresh box. Tests that watch a box or install a host of their own put
 * the fixture's back at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "boxlink/firmware_models.h"
#include "boxlink/flash_f40x.h"
#include "boxlink/flash_paged.h"
#include "boxlink/mervox_box.h"
#include "boxlink/update_session.h"
#include "flash_failure_rows.h"
#include "recording_callback.h"
#include "recording_listener.h"
#include "sim_bus_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The box is given pointers to the callback and the listener. Members are destroyed in reverse
// order, so box_ stands after them and goes first.
class FlashTest : public SimBusTest {
 protected:
  // Connects a box of the given model and mode, as the window would.
  void Attach(std::uint32_t model, std::uint8_t mode) {
    sim_.emplace(SimBoxConfig::ForModel(model, mode));
    bus.Plug(*sim_);
    Watch(&box_);
    box_.SetCallback(&callback_);
    ASSERT_EQ(box_.Connect(), mode);
    ASSERT_TRUE(box_.Identify());
    box_.SetUpdateListener(&progress_);
    // Connecting and identifying may sleep as well; the count taken here lets FlowSleeps leave
    // those sleeps out.
    sleeps_before_ = sleeper.Sleeps().size();
  }
  std::vector<int> FlowSleeps() const {
    const std::vector<int> all = sleeper.Sleeps();
    return {all.begin() + static_cast<std::ptrdiff_t>(sleeps_before_), all.end()};
  }
  // Collects the `first` value of each command with this opcode, in the order sent, so repeats and
  // order can be checked.
  std::vector<std::uint32_t> CommandFirsts(std::uint8_t opcode) const {
    std::vector<std::uint32_t> firsts;
    for (const SimCommand& c : sim_->commands()) {
      if (c.opcode == opcode) firsts.push_back(c.first);
    }
    return firsts;
  }
  static Lines ProgressLines(int pages) {
    Lines lines;
    for (int i = 1; i <= pages; ++i)
      lines.push_back("Flash Progress..." + std::to_string(i) + "/" + std::to_string(pages));
    return lines;
  }

  std::optional<SimBox> sim_;
  RecordingCallback callback_;
  RecordingListener progress_;
  MervoxBox box_;
  std::size_t sleeps_before_ = 0;
};

// Three pages of 2048 bytes give the expected numbers: one erase, one program and one sleep of 100
// for each page, and 64 data reports a page, which is 32 image bytes in each on average.
TEST_F(FlashTest, PagedFlowWritesTheImagePageByPage) {
  Attach(0x105, 0);
  const std::vector<std::uint8_t> image = MakeFirmwareImage(3 * 2048);
  EXPECT_EQ(FlashPaged(box_, kPagedFlashBase, image.data(), static_cast<std::uint32_t>(image.size())), 0);

  EXPECT_EQ(sim_->flash().Read(kPagedFlashBase, 3 * 2048), image);
  // The first 0x4000 bytes of the flash must keep their old content, so an erase or write that
  // strays there shows up.
  EXPECT_EQ(sim_->flash().Read(SimFlash::kBase, 0x4000), std::vector<std::uint8_t>(0x4000, SimFlash::kOldContent));
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> pages = {
      {0x08004000, 2048}, {0x08004800, 2048}, {0x08005000, 2048}};
  EXPECT_EQ(sim_->flash().erased(), pages);
  EXPECT_EQ(sim_->flash().programmed(), (std::vector<std::uint32_t>{0x08004000, 0x08004800, 0x08005000}));
  EXPECT_EQ(sim_->data_reports(), 3 * 64);
  EXPECT_EQ(sim_->mode(), 1) << "the box was not told to start its new firmware";
  EXPECT_TRUE(box_.Connected()) << "the paged flow leaves reconnecting to the device-change handling";

  Lines expected = {"Flashing sectors ..."};
  for (const std::string& line : ProgressLines(3)) expected.push_back(line);
  expected.push_back("Flash complete,Reconnecting...");
  EXPECT_EQ(callback_.lines(), expected);
  EXPECT_EQ(progress_.progress_log(),
            (Lines{"range 3", "pos 1", "pos 2", "pos 3", "pos 0", "text Flash sectors success!"}));
  EXPECT_EQ(progress_.lines(), expected) << "the listener hears the lines the callback hears";
  EXPECT_EQ(FlowSleeps(), (std::vector<int>{100, 100, 100}));
  EXPECT_TRUE(host.messages().empty());
}

// A sector spans many pages here: 84 pages cause only three erases and three sleeps of 100,
// followed by one of 500. The reported position runs one ahead of the page, from 2 to 85, while
// the text lines count from 1 to 84.
TEST_F(FlashTest, F40xFlowErasesEachSectorAsThePagesReachIt) {
  Attach(0x401, 0);
  const std::vector<std::uint8_t> image = MakeFirmwareImage(86016);  // 84 pages of 1 KiB
  EXPECT_EQ(FlashF40x(box_, kF40xFlashBase, image.data(), static_cast<std::uint32_t>(image.size())), 0);

  EXPECT_EQ(sim_->flash().Read(kF40xFlashBase, 86016), image);
  EXPECT_EQ(CommandFirsts(USB_IAP_Erase), (std::vector<std::uint32_t>{0x10, 0x18, 0x20}));
  EXPECT_EQ(sim_->flash().programmed().size(), 84u);
  EXPECT_EQ(FlowSleeps(), (std::vector<int>{100, 100, 100, 500}));
  EXPECT_FALSE(box_.Connected()) << "the F40x flow disconnects before the box restarts";

  Lines progress = {"range 84"};
  for (int pos = 2; pos <= 85; ++pos) progress.push_back("pos " + std::to_string(pos));
  progress.push_back("pos 0");
  EXPECT_EQ(progress_.progress_log(), progress);
  Lines expected = {"Flashing F40x sectors ..."};
  for (const std::string& line : ProgressLines(84)) expected.push_back(line);
  expected.push_back("Flash complete,Reconnecting...");
  EXPECT_EQ(callback_.lines(), expected);
  EXPECT_TRUE(host.messages().empty());
}

// Goes through UpdateSession, which finds the image by the model of the identified box, unlike the
// tests that hand bytes to a flow directly. The 1000 bytes are followed by 1048 bytes of 0xFF.
TEST_F(FlashTest, AThousandByteImageBecomesOnePagePaddedWithErasedBytes) {
  Attach(0x105, 0);
  const std::vector<std::uint8_t> image = MakeFirmwareImage(1000);
  firmware.Add(159, image);
  const UpdateResult result = UpdateSession(box_, progress_).Run(UpdateSession::Reach::kOneFlow);
  EXPECT_EQ(result.end, UpdateResult::End::kFlashed);

  std::vector<std::uint8_t> expected = image;
  expected.resize(2048, 0xFF);
  EXPECT_EQ(sim_->flash().Read(kPagedFlashBase, 2048), expected);
  EXPECT_EQ(sim_->flash().programmed(), std::vector<std::uint32_t>{kPagedFlashBase});
}

TEST_F(FlashTest, ARunningApplicationIsOnlySentToItsBootLoader) {
  struct Case {
    std::uint32_t model;
    std::vector<SimCommand> commands;  // after the connect's greeting and identification
  };
  const Case cases[] = {
      {0x401, {{BOX_CMD_HELLO, 0, 0}, {BOX_CMD_TOBOOT, 0, 0}}},
      {0x105, {{BOX_CMD_HELLO, 0, 0}, {BOX_CMD_UNLOCK, 0, 0}, {BOX_CMD_GOIAP, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    SimBox sim{SimBoxConfig::ForModel(c.model, 1)};
    bus.Plug(sim);
    MervoxBox box;
    Watch(&box);
    RecordingCallback lines;
    box.SetCallback(&lines);
    ASSERT_EQ(box.Connect(), 1);
    ASSERT_TRUE(box.Identify());
    const std::vector<std::uint8_t> image = MakeFirmwareImage(4096);
    const int result = c.model == 0x401 ? FlashF40x(box, kF40xFlashBase, image.data(), 4096)
                                        : FlashPaged(box, kPagedFlashBase, image.data(), 4096);
    EXPECT_EQ(result, 0);
    // The first three commands belong to the connect and the identification; what is left was sent
    // by the flow.
    const std::vector<SimCommand> sent(sim.commands().begin() + 3, sim.commands().end());
    EXPECT_EQ(sent, c.commands);
    EXPECT_EQ(lines.lines(), Lines{"Box return to boot mode!"});
    EXPECT_EQ(sim.mode(), 0);
    EXPECT_TRUE(sim.flash().programmed().empty());
    box.Disconnect();
  }
  Watch(&box_);
}

// In mode 1 a bad unlock status is reported, but the flow carries on to the boot loader and
// returns 0. In mode 0 the same fault ends it with -4.
TEST_F(FlashTest, ABadUnlockReplyFromTheApplicationOnlyGivesALine) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  sim.AddFault({BOX_CMD_UNLOCK, 1, SimFaultAction::kErrorReply});
  bus.Plug(sim);
  Watch(&box_);
  box_.SetCallback(&callback_);
  ASSERT_EQ(box_.Connect(), 1);
  const std::vector<std::uint8_t> image = MakeFirmwareImage(2048);
  EXPECT_EQ(FlashPaged(box_, kPagedFlashBase, image.data(), 2048), 0);
  EXPECT_EQ(callback_.lines(), (Lines{"Command <<BOX_CMD_UNLOCK>> response error!", "Box return to boot mode!"}));
  EXPECT_EQ(sim.mode(), 0);
}

TEST_F(FlashTest, EveryFailureEndsTheFlowWithItsLineAndCode) {
  std::vector<FailureRow> rows = F40xRows();
  for (FailureRow& row : PagedRows()) rows.push_back(std::move(row));
  for (const FailureRow& row : rows) {
    const bool f40x = row.flow == FlashFlow::kF40x;
    SCOPED_TRACE(std::string(f40x ? "F40x: " : "paged: ") + row.name);
    SimBox sim{SimBoxConfig::ForModel(f40x ? 0x401 : 0x105, row.box_mode)};
    for (const SimFault& fault : row.faults) sim.AddFault(fault);
    bus.Plug(sim);
    // A new host for each row keeps the messages of one row out of the next.
    RecordingHost recorder;
    InstallHost(&recorder);
    MervoxBox box;
    Watch(&box);
    RecordingCallback lines;
    box.SetCallback(&lines);
    RecordingListener progress;
    box.SetUpdateListener(&progress);
    ASSERT_EQ(box.Connect(), row.box_mode);
    // Changes only what the link remembers; the simulated box stays in its own mode.
    if (row.link_mode) box.SetMode(*row.link_mode);

    // Two pages, so faults on the second page's steps are reached too.
    const std::uint32_t length = f40x ? 2048 : 4096;
    const std::vector<std::uint8_t> image = MakeFirmwareImage(length);
    const int code = f40x ? FlashF40x(box, kF40xFlashBase, image.data(), length)
                          : FlashPaged(box, kPagedFlashBase, image.data(), length);
    EXPECT_EQ(code, row.code);
    ASSERT_FALSE(lines.lines().empty());
    EXPECT_EQ(lines.lines().back(), row.line);
    EXPECT_EQ(progress.lines(), lines.lines());
    EXPECT_EQ(recorder.messages(), row.messages);
    box.Disconnect();
    bus.Unplug(sim);
  }
  // The last row's host and box were locals of the loop and are gone, so the fixture's own have to
  // be put back.
  InstallHost(&host);
  Watch(&box_);
}

}  // namespace
