/*
 * Drives the link controller as a window would, against simulated boxes, and checks the status
 * texts, the commands received and the flash. Calls such as OnDeviceChange and UpdateCommand only
 * leave a request for a worker thread, so a test waits for Idle before it looks at results, or
 * holds one write to freeze the worker at a known point. Updating a running box takes two
 * commands: the first sends it to its boot loader, the second flashes it, and each restart reaches
 * the link as hot-plug events. Counts of greetings show whether a connect or flow ran too often.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "boxlink/box_link_controller.h"
#include "boxlink/firmware_models.h"
#include "sim_bus_fixture.h"

namespace {

using Texts = std::vector<std::string>;
constexpr std::uint16_t kEnglish = 9;
constexpr std::uint16_t kChinese = 4;

// The listener writes shown_, so shown_ is declared before link_ and outlives it. Nothing locks
// it: tests read it while the link is idle or its worker is held.
class LinkControllerTest : public SimBusTest {
 protected:
  explicit LinkControllerTest(std::uint16_t language = kEnglish) : link_(language) {
    Watch(&link_.Box());
    link_.SetStatusListener([this](const std::string& text) { shown_.push_back(text); });
  }
  // The link's worker carries the requests out; the test waits until it
  // has nothing left to do.
  static void WaitIdle(const BoxLinkController& link) {
    // The limit turns a worker that never finishes into a failed test instead of a hang.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!link.Idle() && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT in a helper leaves only the helper; the test that called it runs on.
    ASSERT_TRUE(link.Idle());
  }
  void WaitForUpdate() {
    WaitIdle(link_);
    ASSERT_FALSE(link_.UpdateBusy());
  }
  // Each hot-plug event handled before the next one is taken, as on a real
  // bus, where a restarting box takes a while to come back.
  static void HandleEventsOneByOne(BoxLinkController& link) {
    // Taking the event here and asking for a connect directly keeps a removal and the return that
    // follows it apart, so each gives its own status text.
    while (ActiveHidBackend().NextHotPlugEvent()) {
      link.OnDeviceChange();
      WaitIdle(link);
    }
  }
  // Has no time limit: the box must have a kHoldWrite fault that the worker is sure to reach.
  void WaitForHeldWrite() {
    while (bus.HeldWrites() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  static int Count(const SimBox& sim, std::uint8_t opcode) {
    int n = 0;
    for (const SimCommand& c : sim.commands()) n += c.opcode == opcode;
    return n;
  }
  // A connect greets the box once and a flash flow once more, so this tells how many of them ran.
  int Hellos(const SimBox& sim) const {
    int n = 0;
    for (const SimCommand& c : sim.commands()) n += c.opcode == BOX_CMD_HELLO;
    return n;
  }

  Texts shown_;
  BoxLinkController link_;
};

TEST_F(LinkControllerTest, StartWatchesHotPlugAndConnects) {
  SimBox sim{SimBoxConfig::ForModel(0x113, 1)};
  bus.Plug(sim);
  link_.Start();
  WaitIdle(link_);
  EXPECT_EQ(link_.HotPlugFd(), bus.WatchHotPlug());
  EXPECT_EQ(link_.StatusText(), "Online");
  EXPECT_EQ(shown_, Texts{"Online"});
  EXPECT_EQ(link_.Box().Model(), 0x113u);
}

// RunConnect is called directly, so the connect is over when it returns. A new link starts with
// the offline text, which is why a box in mode 2 or one that does not answer still shows
// "Offline". Identification is judged apart from the text: the unanswered box is identified, while
// the 512-byte box shows "Online" without being identified.
TEST_F(LinkControllerTest, StatusTextAfterEachConnect) {
  struct Case {
    const char* name;
    std::optional<SimBoxConfig> config;
    std::optional<SimFault> fault;
    std::uint16_t language;
    const char* status;
    bool identified;
  };
  const Case cases[] = {
      {"no box", std::nullopt, std::nullopt, kEnglish, "Offline", false},
      {"boot loader", SimBoxConfig::ForModel(0x105, 0), std::nullopt, kEnglish, "Boot Mode", true},
      {"application", SimBoxConfig::ForModel(0x105, 1), std::nullopt, kEnglish, "Online", true},
      {"no box, Chinese", std::nullopt, std::nullopt, kChinese, "设备离线", false},
      {"boot loader, Chinese", SimBoxConfig::ForModel(0x105, 0), std::nullopt, kChinese, "引导模式", true},
      {"application, Chinese", SimBoxConfig::ForModel(0x105, 1), std::nullopt, kChinese, "设备在线", true},
      {"another mode leaves the text", SimBoxConfig::ForModel(0x105, 2), std::nullopt, kEnglish, "Offline", true},
      {"an unanswered greeting leaves the text", SimBoxConfig::ForModel(0x105, 1),
       SimFault{BOX_CMD_HELLO, 1, SimFaultAction::kNoReply}, kEnglish, "Offline", true},
      {"a 512-byte box cannot be identified", SimBoxConfig::Box512(1), std::nullopt, kEnglish, "Online", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<SimBox> sim;
    if (c.config) {
      sim.emplace(*c.config);
      if (c.fault) sim->AddFault(*c.fault);
      bus.Plug(*sim);
    }
    {
      BoxLinkController link(c.language);
      Watch(&link.Box());
      EXPECT_EQ(link.RunConnect(), c.identified);
      EXPECT_EQ(link.StatusText(), c.status);
    }
    if (sim) bus.Unplug(*sim);
  }
  Watch(&link_.Box());
}

TEST_F(LinkControllerTest, OnlyTheBoxsOwnRemovalTakesItOffline) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  bus.Plug(sim);
  link_.Start();
  WaitIdle(link_);
  HandleEventsOneByOne(link_);
  ASSERT_EQ(link_.StatusText(), "Online");

  const std::string mouse = bus.PlugOther(0x046D, 0xC52B);
  link_.HandleHotPlugEvents();
  bus.Remove(mouse);
  link_.HandleHotPlugEvents();
  WaitIdle(link_);
  EXPECT_TRUE(link_.Box().Connected());
  EXPECT_EQ(Hellos(sim), 1) << "a present box was connected again";
  EXPECT_EQ(shown_, Texts{"Online"});

  bus.Unplug(sim);
  link_.HandleHotPlugEvents();
  WaitIdle(link_);
  EXPECT_EQ(link_.StatusText(), "Offline");
  EXPECT_FALSE(link_.Box().Connected());
  bus.Plug(sim);
  link_.HandleHotPlugEvents();
  WaitIdle(link_);
  EXPECT_EQ(shown_, (Texts{"Online", "Offline", "Online"}));
}

// Both models end alike: one message, and no greeting beyond the connect's, so the update gives up
// before it speaks to the box.
TEST_F(LinkControllerTest, NoImageForTheModelMeansNoUpdate) {
  struct Case {
    const char* name;
    std::uint32_t model;
  };
  const Case cases[] = {{"model without an image", 0x103}, {"image not in the program", 0x117}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingHost recorder;
    InstallHost(&recorder);
    SimBox sim{SimBoxConfig::ForModel(c.model, 0)};
    bus.Plug(sim);
    {
      BoxLinkController link(kEnglish);
      Watch(&link.Box());
      link.RunConnect();
      link.UpdateCommand();
      WaitIdle(link);
      EXPECT_FALSE(link.UpdateBusy());
      EXPECT_EQ(recorder.messages(), Texts{"Load source code failed!"});
      EXPECT_EQ(Hellos(sim), 1);
    }
    bus.Unplug(sim);
  }
  InstallHost(&host);
  Watch(&link_.Box());
}

TEST_F(LinkControllerTest, WithoutAnAnsweredGreetingTheUpdateDoesNothing) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  sim.AddFault({BOX_CMD_HELLO, 1, SimFaultAction::kNoReply});
  bus.Plug(sim);
  firmware.Add(159, MakeFirmwareImage(2048));
  link_.Start();
  // Asked for while the connect may still be running; it is carried out after it.
  link_.UpdateCommand();
  WaitForUpdate();
  EXPECT_EQ(Hellos(sim), 1) << "the update greeted the box again";
  EXPECT_EQ(Count(sim, BOX_CMD_UNLOCK), 0);
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(LinkControllerTest, AnUpdateTakesAnOnlineBoxThroughBootModeAndBackOnline) {
  struct Case {
    std::uint32_t model;
    int resource;
    std::uint32_t base;
    std::size_t image_size;
  };
  const Case cases[] = {{0x105, 159, kPagedFlashBase, 5000}, {0x402, 196, kF40xFlashBase, 10000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    SimBox sim{SimBoxConfig::ForModel(c.model, 1)};
    bus.Plug(sim);
    const std::vector<std::uint8_t> image = MakeFirmwareImage(c.image_size, c.model);
    firmware.Add(c.resource, image);
    Texts shown;
    {
      BoxLinkController link(kEnglish);
      Watch(&link.Box());
      link.SetStatusListener([&](const std::string& text) { shown.push_back(text); });
      link.Start();
      WaitIdle(link);
      HandleEventsOneByOne(link);

      link.UpdateCommand();  // only sends the application to the boot loader
      WaitIdle(link);
      HandleEventsOneByOne(link);
      EXPECT_EQ(link.StatusText(), "Boot Mode");
      EXPECT_TRUE(sim.flash().programmed().empty());

      link.UpdateCommand();  // flashes
      WaitIdle(link);
      HandleEventsOneByOne(link);
      EXPECT_EQ(link.StatusText(), "Online");
    }
    // Online comes from the connect, Offline and Boot Mode from the first restart, Offline and
    // Online from the one after flashing.
    EXPECT_EQ(shown, (Texts{"Online", "Offline", "Boot Mode", "Offline", "Online"}));
    EXPECT_EQ(sim.flash().Read(c.base, static_cast<std::uint32_t>(image.size())), image);
    EXPECT_EQ(sim.mode(), 1);
    bus.Unplug(sim);
  }
  Watch(&link_.Box());
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(LinkControllerTest, ASecondUpdateCommandWhileFlashingDoesNothing) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 0)};
  // Freezes the worker inside the flash, so the second command surely comes while the first update
  // runs.
  sim.AddFault({USB_IAP_Erase, 1, SimFaultAction::kHoldWrite});
  bus.Plug(sim);
  firmware.Add(159, MakeFirmwareImage(4096));
  link_.Start();
  WaitIdle(link_);
  link_.UpdateCommand();
  WaitForHeldWrite();
  ASSERT_TRUE(link_.UpdateBusy());
  const Texts progress = host.progress_log();

  link_.UpdateCommand();
  EXPECT_FALSE(link_.Idle());
  EXPECT_EQ(host.progress_log(), progress);

  bus.ReleaseHeldWrites();
  WaitForUpdate();
  EXPECT_EQ(Hellos(sim), 2) << "one greeting at connect, one for the single flash";
  EXPECT_EQ(sim.flash().programmed().size(), 2u);
  HandleEventsOneByOne(link_);  // the box is back with its new firmware
  // The box now runs its application, so this update sends the go-to-boot-loader command. The
  // first update found it in mode 0 and sent none, so a count of 1 proves that the second was
  // carried out.
  link_.UpdateCommand();
  WaitForUpdate();
  EXPECT_EQ(Count(sim, BOX_CMD_GOIAP), 1) << "the busy flag was not cleared";
}

TEST_F(LinkControllerTest, MessagesOfTheUpdateWorkerReachTheHost) {
  SimBox sim{SimBoxConfig::ForModel(0x401, 0)};
  sim.AddFault({USB_IAP_Erase, 1, SimFaultAction::kErrorReply});
  bus.Plug(sim);
  firmware.Add(192, MakeFirmwareImage(4096));
  link_.Start();
  WaitIdle(link_);
  link_.UpdateCommand();
  WaitForUpdate();
  EXPECT_EQ(host.messages(), Texts{"Erase Flash sector error!-----"});
  // 4096 bytes make 4 pages of 1024. The erase fails before any page is done, so no position
  // follows.
  EXPECT_EQ(host.progress_log(), Texts{"range 4"});
}

TEST_F(LinkControllerTest, TheWindowsCallsReturnWhileTheBoxHoldsTheWorker) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  sim.AddFault({BOX_CMD_HELLO, 1, SimFaultAction::kHoldWrite});
  bus.Plug(sim);
  firmware.Add(159, MakeFirmwareImage(2048));
  link_.Start();
  WaitForHeldWrite();  // the worker is stuck in the greeting's write

  // None of these calls may wait for the worker: the write is released further down in this same
  // thread, so a call that blocked would hang the test.
  link_.HandleHotPlugEvents();
  link_.OnDeviceChange();
  link_.UpdateCommand();
  EXPECT_EQ(link_.StatusText(), "Offline");
  // Busy counts from the request, not from the moment the worker begins the update.
  EXPECT_TRUE(link_.UpdateBusy());
  EXPECT_FALSE(link_.Idle());
  EXPECT_TRUE(shown_.empty());

  bus.ReleaseHeldWrites();
  WaitForUpdate();
  EXPECT_EQ(link_.StatusText(), "Online");
  EXPECT_EQ(Count(sim, BOX_CMD_GOIAP), 1) << "the update asked for meanwhile was carried out";
}

TEST_F(LinkControllerTest, ADeviceChangeDuringAnUpdateWaitsForItsEnd) {
  SimBox sim{SimBoxConfig::ForModel(0x402, 0)};
  // Held at the quit: the flow is about to disconnect the box itself.
  sim.AddFault({BOX_CMD_QUIT, 1, SimFaultAction::kHoldWrite});
  bus.Plug(sim);
  const std::vector<std::uint8_t> image = MakeFirmwareImage(4096);
  firmware.Add(196, image);
  link_.Start();
  WaitIdle(link_);
  link_.UpdateCommand();
  WaitForHeldWrite();

  const std::string mouse = bus.PlugOther(0x046D, 0xC52B);
  link_.HandleHotPlugEvents();
  link_.OnDeviceChange();
  // Taken after the device changes were asked for; the pause below gives a connect that wrongly
  // started time to send something.
  const std::size_t commands = sim.commands().size();
  EXPECT_FALSE(link_.Idle());
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(sim.commands().size(), commands) << "a connect ran during the flow";
  EXPECT_EQ(Hellos(sim), 2);

  bus.ReleaseHeldWrites();
  WaitForUpdate();
  HandleEventsOneByOne(link_);
  bus.Remove(mouse);
  HandleEventsOneByOne(link_);
  EXPECT_EQ(sim.flash().Read(kF40xFlashBase, 4096), image);
  EXPECT_EQ(link_.StatusText(), "Online");
  // The changes that waited ran once the flow had let the box go: it was
  // restarting then, so they found it offline.
  ASSERT_GE(shown_.size(), 3u);
  EXPECT_EQ(shown_.front(), "Boot Mode");
  EXPECT_EQ(shown_.back(), "Online");
  // How many of the waiting changes run before the box is back depends on timing, so only the
  // first and last texts are fixed and everything between must be "Offline".
  for (std::size_t i = 1; i + 1 < shown_.size(); ++i) EXPECT_EQ(shown_[i], "Offline");
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(LinkControllerTest, StoppingAnUpdateEndsItAtTheNextPageBoundary) {
  struct Case {
    std::uint32_t model;
    int resource;
    std::uint32_t base;
    std::uint32_t page;
  };
  const Case cases[] = {{0x105, 159, kPagedFlashBase, 2048}, {0x401, 192, kF40xFlashBase, 1024}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    SimBox sim{SimBoxConfig::ForModel(c.model, 0)};
    // Held in the middle of the second page: its data is on its way.
    sim.AddFault({USB_IAP_Loadcode, 2, SimFaultAction::kHoldWrite});
    bus.Plug(sim);
    const std::vector<std::uint8_t> image = MakeFirmwareImage(4 * c.page, c.model);
    firmware.Add(c.resource, image);
    {
      BoxLinkController link(kEnglish);
      Watch(&link.Box());
      link.Start();
      WaitIdle(link);
      link.UpdateCommand();
      WaitForHeldWrite();
      // Asked for before the write is released, so the worker meets it while finishing page two of
      // four.
      link.StopUpdate();
      bus.ReleaseHeldWrites();
      WaitIdle(link);
      EXPECT_FALSE(link.UpdateBusy());
    }
    EXPECT_EQ(sim.flash().programmed(), (std::vector<std::uint32_t>{c.base, c.base + c.page}))
        << "the page begun was finished, and no other";
    EXPECT_EQ(sim.flash().Read(c.base, 2 * c.page),
              std::vector<std::uint8_t>(image.begin(), image.begin() + 2 * c.page));
    // The quit would start the new firmware; with only half the pages written it must not be sent.
    EXPECT_EQ(Count(sim, BOX_CMD_QUIT), 0);
    EXPECT_EQ(sim.mode(), 0) << "the box stays in its boot loader";
    bus.Unplug(sim);
  }
  Watch(&link_.Box());
}

// Waits up to 10 ms of real time per poll, so an unanswered greeting takes
// 15 s unless something ends the wait.
class CountingSleeper final : public BoxSleeper {
 public:
  void Sleep(int) override {}
  // Ignores the requested time. It asks ready() about once a millisecond, returns as soon as that
  // is true, and counts each call as one poll in waits.
  void WaitUntil(int, const std::function<bool()>& ready) override {
    waits.fetch_add(1);
    for (int i = 0; i < 10 && !ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::atomic<int> waits{0};
};

TEST_F(LinkControllerTest, ClosingDropsWaitingRequestsAndNeverWaitsOutAnUnansweredGreeting) {
  SimBox sim{SimBoxConfig::ForModel(0x105, 1)};
  sim.AddFault({BOX_CMD_HELLO, 0, SimFaultAction::kNoReply});
  bus.Plug(sim);
  firmware.Add(159, MakeFirmwareImage(2048));
  CountingSleeper counting;
  InstallBoxSleeper(&counting);
  {
    BoxLinkController link(kEnglish);
    link.Start();
    link.OnDeviceChange();
    link.UpdateCommand();
    while (counting.waits.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Only done now, since the worker could use the counting sleeper until the link was destroyed
  // above.
  InstallBoxSleeper(&sleeper);
  EXPECT_LT(counting.waits.load(), MervoxBox::kHelloPolls) << "the greeting's wait ran to its end";
  EXPECT_EQ(Hellos(sim), 1) << "the device change waiting behind it was carried out";
  EXPECT_EQ(Count(sim, BOX_CMD_GOIAP), 0);
}

TEST_F(LinkControllerTest, IdleIsExactUnderAStressOfRequests) {
  // No box: every device change is a quick connect that ends "Offline",
  // and the status listener counts the ones carried out.
  std::atomic<int> done{0};
  BoxLinkController link(kEnglish);
  // Called for each connect even though the text stays the same, which makes it usable as a
  // counter.
  link.SetStatusListener([&](const std::string&) { done.fetch_add(1); });
  // One asker keeps a single request coming at a time, so the worker keeps
  // taking requests while the question is asked; two more pile requests up.
  constexpr int kSingles = 2000;
  constexpr int kPiled = 1000;
  std::atomic<int> asked{0};
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  const auto in_time = [&] { return std::chrono::steady_clock::now() < give_up; };
  std::atomic<bool> asking{true};
  int checks = 0;
  {
    std::vector<std::jthread> askers;
    askers.emplace_back([&] {
      for (int i = 0; i < kSingles && in_time(); ++i) {
        // Read before the request is made: a request finished at once would otherwise go
        // unnoticed, and the loop below would wait for another one.
        const int before = done.load();
        link.OnDeviceChange();
        asked.fetch_add(1);
        while (done.load() == before && in_time()) std::this_thread::yield();
      }
    });
    for (int t = 0; t < 2; ++t) {
      askers.emplace_back([&] {
        for (int i = 0; i < kPiled; ++i) {
          link.OnDeviceChange();
          asked.fetch_add(1);
        }
      });
    }
    std::jthread checker([&] {
      while (asking.load()) {
        // Read before Idle is asked. A request is added to asked only after it was made, so asked
        // never runs ahead, and an idle link must have carried out at least that many: with 5 read
        // here, done must be 5 or more.
        const int before = asked.load();
        if (link.Idle()) {
          ++checks;
          // Idle means every request made before the question is done.
          EXPECT_GE(done.load(), before) << "idle while a request waited or ran";
        }
      }
    });
    for (std::jthread& asker : askers) asker.join();
    WaitIdle(link);
    // Ends the checker, which its jthread joins at the closing brace; without this the join would
    // never return. checks needs no atomic because it is read only after that join.
    asking = false;
  }
  // When time runs out the single asker stops early, and the total of 2000 + 2 * 1000 = 4000 below
  // would not be reached.
  ASSERT_TRUE(in_time());
  EXPECT_GT(checks, 0);
  EXPECT_EQ(done.load(), kSingles + 2 * kPiled);
}

}  // namespace
