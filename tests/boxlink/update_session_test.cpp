/*
 * Runs UpdateSession against simulated boxes and checks how each run ends, what lands in the
 * simulated flash and what the listener and the host record. A test builds a SimBox, plugs it into
 * the fixture's bus, adds an image if the case needs one, calls Connect and then runs the session.
 * Connect has to follow Plug, because it expects the box to answer in the mode it was built with.
 * The bus and box_ are shared by a whole test, so loops over several boxes disconnect and unplug
 * each one before its SimBox goes out of scope.
 */
#include "boxlink/update_session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "boxlink/firmware_models.h"
#include "boxlink/mervox_box.h"
#include "recording_listener.h"
#include "sim_bus_fixture.h"

namespace {

using End = UpdateResult::End;
using Reach = UpdateSession::Reach;

// The resource is the number an image is added under, base is where the flash is read back, and
// page scales the image size.
struct Model {
  std::uint32_t code;
  int resource;
  std::uint32_t base;
  std::uint32_t page;
};
// The two models also leave the application by different commands: 0x401 gets BOX_CMD_TOBOOT,
// 0x105 gets BOX_CMD_GOIAP.
constexpr Model kModels[] = {{0x105, 159, kPagedFlashBase, 2048}, {0x401, 192, kF40xFlashBase, 1024}};

class UpdateSessionTest : public SimBusTest {
 protected:
  UpdateSessionTest() { Watch(&box_); }

  // Connects and identifies the box, as the window and the tool do.
  void Connect(std::uint8_t mode) {
    // The ASSERT macros return from the function they stand in, so this helper has to return void.
    ASSERT_EQ(box_.Connect(), mode);
    box_.SetMode(mode);
    ASSERT_TRUE(box_.Identify());
  }
  static int Count(const SimBox& sim, std::uint8_t opcode) {
    int n = 0;
    for (const SimCommand& c : sim.commands()) n += c.opcode == opcode;
    return n;
  }

  // Both members are destroyed before the base class destructor takes the simulated bus, sleeper
  // and host away.
  RecordingListener listener_;
  MervoxBox box_;
};

TEST_F(UpdateSessionTest, TwoUpdatesBackToBackEachWriteTheirImage) {
  for (const Model& m : kModels) {
    SCOPED_TRACE(m.code);
    SimBox sim{SimBoxConfig::ForModel(m.code, 1)};
    bus.Plug(sim);
    Connect(1);
    RecordingListener listener;
    for (std::uint32_t run = 1; run <= 2; ++run) {
      SCOPED_TRACE(run);
      // Three pages, a different image each time.
      const std::vector<std::uint8_t> image = MakeFirmwareImage(3 * m.page, m.code + run);
      // The second run adds under the same resource number. Its image has a different second
      // argument (0x106, then 0x107 for model 0x105), so a flash still holding the first image
      // fails the comparison below.
      firmware.Add(m.resource, image);
      const UpdateResult result = UpdateSession(box_, listener).Run(Reach::kNewFirmware);
      EXPECT_EQ(result.end, End::kFlashed);
      EXPECT_EQ(sim.flash().Read(m.base, 3 * m.page), image);
      EXPECT_EQ(sim.mode(), 1);
      EXPECT_TRUE(box_.Connected()) << "the session ends with the box connected again";
      EXPECT_EQ(box_.Mode(), 1);
      EXPECT_TRUE(box_.Identified());
    }
    // Each model has its own SimBox, so these counts cover just its two runs: one command of each
    // kind per run.
    EXPECT_EQ(Count(sim, BOX_CMD_QUIT), 2);
    EXPECT_EQ(Count(sim, m.code == 0x401 ? BOX_CMD_TOBOOT : BOX_CMD_GOIAP), 2);
    const std::vector<UpdateResult> results = listener.results();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results.back().end, End::kFlashed);
    box_.Disconnect();
    bus.Unplug(sim);
  }
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(UpdateSessionTest, OneFlowOnlySendsAnApplicationToItsBootLoader) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  bus.Plug(sim);
  // The image is there on purpose: the run must stop in the boot loader although it has something
  // to write.
  firmware.Add(159, MakeFirmwareImage(4096));
  Connect(1);
  const UpdateResult result = UpdateSession(box_, listener_).Run(Reach::kOneFlow);
  EXPECT_EQ(result.end, End::kInBootLoader);
  EXPECT_EQ(listener_.lines(), std::vector<std::string>{"Box return to boot mode!"});
  EXPECT_EQ(sim.mode(), 0);
  EXPECT_TRUE(sim.flash().programmed().empty());
}

TEST_F(UpdateSessionTest, ABoxUnpluggedInTheMiddleOfAPageFailsTheUpdateAndTheNextOneSucceeds) {
  struct Case {
    Model model;
    int code;
    const char* line;
  };
  // Pulled out once the second page's data has gone over, before its
  // program: the flow waits for a reply that never comes.
  const Case cases[] = {
      {kModels[0], -10, "Response of USB_IAP_Erase comand error!"},
      {kModels[1], -9, "Response of USB_IAP_Loadcode error!"},
  };
  for (const Case& c : cases) {
    const Model& m = c.model;
    SCOPED_TRACE(m.code);
    SimBox sim{SimBoxConfig::ForModel(m.code, 0)};
    // The fault fires on the second data phase. By then the first page is programmed, which is why
    // programmed() holds the base address alone.
    sim.AddFault({kSimDataPhase, 2, SimFaultAction::kUnplug});
    bus.Plug(sim);
    const std::vector<std::uint8_t> image = MakeFirmwareImage(3 * m.page, m.code);
    firmware.Add(m.resource, image);
    Connect(0);
    RecordingListener first;
    const UpdateResult failed = UpdateSession(box_, first).Run(Reach::kOneFlow);
    EXPECT_EQ(failed.end, End::kFailed);
    EXPECT_EQ(failed.code, c.code);
    ASSERT_FALSE(first.lines().empty());
    EXPECT_EQ(first.lines().back(), c.line);
    EXPECT_EQ(sim.flash().programmed(), std::vector<std::uint32_t>{m.base}) << "only the first page was written";
    EXPECT_FALSE(box_.DevicePresent());
    box_.Disconnect();

    // Plugged in again it still runs its boot loader; the update is repeated.
    bus.Plug(sim);
    // The same SimBox comes back with its flash as it was, now in mode 0, and the repeated run
    // must write all three pages.
    Connect(0);
    RecordingListener second;
    EXPECT_EQ(UpdateSession(box_, second).Run(Reach::kOneFlow).end, End::kFlashed);
    EXPECT_EQ(sim.flash().Read(m.base, 3 * m.page), image);
    box_.Disconnect();
    bus.Unplug(sim);
  }
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(UpdateSessionTest, HowARunEnds) {
  struct Case {
    const char* name;
    std::uint32_t model;
    std::uint8_t mode;
    Reach reach;
    // When set, this replaces the mode that Connect stored, after the box has been identified.
    std::optional<int> link_mode;
    bool image;
    End end;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"no greeting: nothing is tried", 0x105, 0, Reach::kOneFlow, -3, true, End::kNoGreeting, {}},
      {"a model without an image",
       0x103,
       0,
       Reach::kOneFlow,
       std::nullopt,
       false,
       End::kNoImage,
       {"Load source code failed!"}},
      {"no image in the program",
       0x105,
       0,
       Reach::kNewFirmware,
       std::nullopt,
       false,
       End::kNoImage,
       {"Load source code failed!"}},
      {"already in the boot loader", 0x105, 0, Reach::kBootLoader, std::nullopt, false, End::kInBootLoader, {}},
      {"to the boot loader needs no image", 0x402, 1, Reach::kBootLoader, std::nullopt, false, End::kInBootLoader, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh recorder for each case keeps one case's messages out of the next one's comparison.
    RecordingHost recorder;
    InstallHost(&recorder);
    SimBox sim{SimBoxConfig::ForModel(c.model, c.mode)};
    bus.Plug(sim);
    if (c.image) firmware.Add(159, MakeFirmwareImage(2048));
    Connect(c.mode);
    if (c.link_mode) box_.SetMode(*c.link_mode);
    RecordingListener listener;
    EXPECT_EQ(UpdateSession(box_, listener).Run(c.reach).end, c.end);
    ASSERT_EQ(listener.results().size(), 1u);
    EXPECT_EQ(listener.results()[0].end, c.end);
    EXPECT_EQ(recorder.messages(), c.messages);
    EXPECT_TRUE(sim.flash().erased().empty());
    box_.Disconnect();
    bus.Unplug(sim);
    // An image left by an earlier case would let "no image in the program" find one, since it uses
    // model 0x105 as the first case does. Assigning in place keeps the installed pointer valid.
    firmware = SimFirmwareResources{};
  }
  // The recorders are gone after the loop, so the fixture's own host is installed again.
  InstallHost(&host);
}

}  // namespace
