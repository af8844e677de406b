/*
 * Runs the command-line tool inside the test process and checks its exit code, its output and its
 * error text, along with what reached the simulated boxes. The fixture swaps the HID bus, the
 * sleeper and the firmware images for simulated ones; a test plugs boxes into the bus, adds faults
 * and then calls Tool with the arguments a user would type. The expected exit codes are 0 for
 * success, 2 for a bad command line, 3 when there is no box free to use and 1 when a box or an
 * image fails. Tests in which several boxes must answer at once, or in which the tool brings its
 * own simulation, run on the real clock instead of the settling sleeper.
 */
#include "tools/box_tool/box_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "boxlink/box_sleeper.h"
#include "boxlink/firmware_resources.h"
#include "boxlink/flash_failure_rows.h"
#include "boxlink/mervox_box.h"
#include "boxlink/sim/settling_sleeper.h"
#include "boxlink/sim/sim_firmware.h"
#include "boxlink/sim/sim_hid_backend.h"
#include "platform/hid_backend.h"
#include "support/temp_dir.h"

namespace {

// One run of the tool: its exit code and what it wrote.
struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

// Compares whole lines, so a message that is only part of a longer line does not count. Meant for
// error text in which other lines may stand around the expected one.
bool HasLine(const std::string& text, const std::string& line) {
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);) {
    if (l == line) return true;
  }
  return false;
}

// korvantis-box in the test's process, on a simulated bus the test fills.
class BoxToolTest : public ::testing::Test {
 protected:
  // What is installed are pointers to the members. The destructor body takes them out again before
  // the members go, so nothing installed outlives the fixture.
  BoxToolTest() {
    InstallHidBackend(&bus);
    InstallBoxSleeper(&sleeper);
    InstallFirmwareResources(&firmware);
  }
  ~BoxToolTest() override {
    InstallFirmwareResources(nullptr);
    InstallBoxSleeper(nullptr);
    InstallHidBackend(nullptr);
  }

  // The arguments are views, so their text must live until the call returns. With terminal set,
  // the tool behaves as on a screen, which is what makes flash draw its progress bar.
  ToolRun Tool(std::vector<std::string_view> args, bool terminal = false) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunBoxTool(args, out, err, terminal);
    return {code, out.str(), err.str()};
  }

  SimHidBackend bus;
  SimFirmwareResources firmware;
  // The tool's boxes are its own, so the sleeper waits for the bus alone:
  // settled once every open 64-byte box's reader waits for more.
  SettlingSleeper sleeper{[this] { return bus.Quiet(); }};
};

TEST_F(BoxToolTest, CommandLine) {
  struct Case {
    std::vector<std::string_view> args;
    int code;
    const char* err_has;
  };
  const Case cases[] = {
      {{}, 2, "no command given"},
      {{"frobnicate"}, 2, "unknown command 'frobnicate'"},
      {{"status", "list"}, 2, "unexpected argument 'list'"},
      {{"--force", "flash"}, 2, "unknown option '--force'"},
      {{"flash", "--image"}, 2, "--image needs a file"},
      {{"status", "--image", "a.bin"}, 2, "--image belongs to flash"},
      {{"--simulated-box=0x103,app", "status"}, 2, "'0x103,app' is no simulated box"},
      {{"--simulated-box=0x105,sleep", "status"}, 2, "is no simulated box"},
  };
  // The bus is empty in this test, so code 2 rather than 3 also shows that the arguments are
  // judged before a box is looked for.
  for (const Case& c : cases) {
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.code, c.code) << c.err_has;
    EXPECT_NE(run.err.find(c.err_has), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Try 'korvantis-box --help'"), std::string::npos);
    // Complaints go to the error stream alone, so a script reading the output never takes one for
    // a result.
    EXPECT_TRUE(run.out.empty());
  }

  const ToolRun help = Tool({"--help"});
  EXPECT_EQ(help.code, 0);
  for (const char* word : {"Usage: korvantis-box", "--version", "list", "status", "boot", "flash [--image FILE]"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  // --version wins over a command given with it: nothing is flashed and no box is needed.
  const ToolRun version = Tool({"flash", "--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "korvantis-box " KORVANTIS_TEST_VERSION "\n");
}

TEST_F(BoxToolTest, StatusTellsModeAndModelOrWhyNot) {
  // Without a config no box is plugged in, and the fault and held_elsewhere of that row go unused.
  // The lines in err must be present; an empty err means that nothing at all may be written there.
  struct Case {
    const char* name;
    std::optional<SimBoxConfig> config;
    std::optional<SimFault> fault;
    bool held_elsewhere;
    int code;
    std::string out;
    std::vector<std::string> err;
  };
  // The second argument of ForModel is the mode: 0 is the boot loader, 1 the application, and
  // another number is shown as it is. A box that does not identify itself still gives code 0 with
  // an unknown model, while a failed greeting gives code 1.
  const Case cases[] = {
      {"application", SimBoxConfig::ForModel(0x105, 1), std::nullopt, false, 0, "Online\nmodel 0x105\n", {}},
      {"boot loader", SimBoxConfig::ForModel(0x402, 0), std::nullopt, false, 0, "Boot Mode\nmodel 0x402\n", {}},
      {"unknown mode", SimBoxConfig::ForModel(0x113, 2), std::nullopt, false, 0, "mode 2\nmodel 0x113\n", {}},
      {"no identification",
       SimBoxConfig::ForModel(0x113, 1),
       SimFault{BOX_CMD_IDENT, 1, SimFaultAction::kNoReply},
       false,
       0,
       "Online\nmodel unknown\n",
       {}},
      {"no box", std::nullopt, std::nullopt, false, 3, "", {"No box found."}},
      {"the window holds it",
       SimBoxConfig::ForModel(0x105, 1),
       std::nullopt,
       true,
       3,
       "",
       {"The box is in use by another program, such as the Korvantis window; close it and try again."}},
      {"greeting unanswered",
       SimBoxConfig::ForModel(0x105, 1),
       SimFault{BOX_CMD_HELLO, 1, SimFaultAction::kNoReply},
       false,
       1,
       "",
       {"The box did not answer its greeting."}},
      {"greeting not sent",
       SimBoxConfig::ForModel(0x105, 1),
       SimFault{BOX_CMD_HELLO, 1, SimFaultAction::kRefuseWrite},
       false,
       1,
       "",
       {"status:5", "Send command <<BOX_CMD_HELLO>> fail!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Optional because one row has no box. The box is built in place, with its fault added before
    // it is plugged in, so the tool's first contact already meets the fault.
    std::optional<SimBox> sim;
    if (c.config) {
      sim.emplace(*c.config);
      if (c.fault) sim->AddFault(*c.fault);
      const std::string path = bus.Plug(*sim);
      bus.HoldElsewhere(path, c.held_elsewhere);
    }
    const ToolRun run = Tool({"status"});
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.out, c.out);
    for (const std::string& line : c.err) EXPECT_TRUE(HasLine(run.err, line)) << run.err;
    if (c.err.empty()) {
      EXPECT_EQ(run.err, "");
    }
    // Each row starts with an empty bus; a box left over would be found by the next run.
    if (sim) bus.Unplug(*sim);
  }
}

TEST_F(BoxToolTest, ListShowsEveryFreeBoxAndCountsTheHeldOnes) {
  // On the clock: list greets its boxes at once, each on a thread of its
  // own, and a settling pause can end while another box's reply is between
  // the bus and its reader, which on a busy machine used the box's polls up.
  InstallBoxSleeper(nullptr);
  SimBox first{SimBoxConfig::ForModel(0x105, 0)};
  SimBox second{SimBoxConfig::ForModel(0x401, 1)};
  SimBox held{SimBoxConfig::ForModel(0x077, 1)};
  bus.Plug(first);
  // Some other HID device between the boxes. It gets no line and takes no number: the second box
  // is still listed as 1.
  bus.PlugOther(0x046D, 0xC52B);
  bus.Plug(second);
  bus.HoldElsewhere(bus.Plug(held), true);

  const ToolRun run = Tool({"list"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "0  Boot Mode  model 0x105\n1  Online  model 0x401\n");
  EXPECT_EQ(run.err, "1 box(es) in use by another program, such as the Korvantis window.\n");

  bus.Unplug(first);
  bus.Unplug(second);
  // Only the held box is left. It is counted but cannot be listed, so the output is empty and the
  // code is 3, as with no box at all.
  const ToolRun none = Tool({"list"});
  EXPECT_EQ(none.code, 3);
  EXPECT_EQ(none.out, "");
  bus.Unplug(held);
  // Once the held box is gone too, the error text changes from the count of held boxes to "No box
  // found."
  EXPECT_EQ(Tool({"list"}).err, "No box found.\n");
}

TEST_F(BoxToolTest, ListShowsABoxThatNeverAnswersByItsPathAfterAShortWait) {
  // On the clock, as for a user: the boxes are greeted at once, each by a
  // thread of its own, and a settling pause could end before the answering
  // box's reader has started. How soon list gives up on the silent box is
  // timed on the real program by the box tool's end-to-end script.
  InstallBoxSleeper(nullptr);
  SimBox silent{SimBoxConfig::ForModel(0x105, 1)};
  silent.AddFault({BOX_CMD_HELLO, 0, SimFaultAction::kNoReply});
  SimBox talking{SimBoxConfig::ForModel(0x402, 0)};
  // Plugged in first, so it must be listed first as number 0, although the other box answers
  // sooner. A silent box does not turn the exit code into a failure.
  const std::string path = bus.Plug(silent);
  bus.Plug(talking);

  const ToolRun run = Tool({"list"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "0  not answering  " + path + "\n1  Boot Mode  model 0x402\n");
  EXPECT_EQ(run.err, "");
  bus.Unplug(silent);
  bus.Unplug(talking);
}

TEST_F(BoxToolTest, ListSaysWhyForEachBoxGreetedAtOnce) {
  SimBox first{SimBoxConfig::ForModel(0x105, 1)};
  SimBox second{SimBoxConfig::ForModel(0x113, 1)};
  // A refused write fails at once, so neither box has a reply to wait for and the settling sleeper
  // can stay in place here.
  first.AddFault({BOX_CMD_HELLO, 1, SimFaultAction::kRefuseWrite});
  second.AddFault({BOX_CMD_HELLO, 1, SimFaultAction::kRefuseWrite});
  const std::string first_path = bus.Plug(first);
  const std::string second_path = bus.Plug(second);

  const ToolRun run = Tool({"list"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "0  not answering  " + first_path + "\n1  not answering  " + second_path + "\n");
  // Each box's two lines, whole, in whatever order the boxes spoke.
  EXPECT_EQ(run.err.size(), 2 * std::string("status:5\nSend command <<BOX_CMD_HELLO>> fail!\n").size()) << run.err;
  std::istringstream lines(run.err);
  // The size above leaves room for exactly two copies of both lines. Finding each line twice then
  // proves that no other text was written and that the threads did not mix their lines.
  int status = 0;
  int hello = 0;
  for (std::string line; std::getline(lines, line);) {
    status += line == "status:5";
    hello += line == "Send command <<BOX_CMD_HELLO>> fail!";
  }
  EXPECT_EQ(status, 2);
  EXPECT_EQ(hello, 2);
  bus.Unplug(first);
  bus.Unplug(second);
}

TEST_F(BoxToolTest, BootSendsTheApplicationToItsBootLoaderAndWaitsForIt) {
  struct Case {
    std::uint32_t model;
    std::uint8_t mode;
    std::optional<std::uint8_t> command;  // what sends it there
    std::string err;
  };
  // Which command leads to the boot loader depends on the model: 0x105 takes BOX_CMD_GOIAP and
  // 0x402 takes BOX_CMD_TOBOOT. A box already in mode 0 must be sent neither.
  const Case cases[] = {
      {0x105, 1, BOX_CMD_GOIAP, "Box return to boot mode!\n"},
      {0x402, 1, BOX_CMD_TOBOOT, "Box return to boot mode!\n"},
      {0x105, 0, std::nullopt, "The box runs its boot loader already.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    SimBox sim{SimBoxConfig::ForModel(c.model, c.mode)};
    bus.Plug(sim);
    const ToolRun run = Tool({"boot"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "Boot Mode\n");
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(sim.mode(), 0);
    int to_boot = 0;
    int wanted = 0;
    for (const SimCommand& command : sim.commands()) {
      // to_boot counts both commands and wanted only the right one. Equal counts of 1 therefore
      // mean one command was sent and it was the right one. In the row without a command, both
      // must stay 0.
      to_boot += command.opcode == BOX_CMD_GOIAP || command.opcode == BOX_CMD_TOBOOT;
      wanted += c.command && command.opcode == *c.command;
    }
    EXPECT_EQ(to_boot, c.command ? 1 : 0);
    EXPECT_EQ(wanted, to_boot);
    bus.Unplug(sim);
  }
}

TEST_F(BoxToolTest, FlashTakesAnOnlineBoxThroughItsBootLoaderAndBackOnline) {
  struct Case {
    std::uint32_t model;
    int resource;
    std::uint32_t base;
    int pages;
  };
  // One model for each way of flashing. They differ in the image number, in the flash address the
  // image goes to and in the number of pages reported for the same 5000 bytes.
  const Case cases[] = {{0x105, 159, kPagedFlashBase, 3}, {0x401, 192, kF40xFlashBase, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    SimBox sim{SimBoxConfig::ForModel(c.model, 1)};
    bus.Plug(sim);
    // The model serves as the seed, so the two rows flash different bytes.
    const std::vector<std::uint8_t> image = MakeFirmwareImage(5000, c.model);
    firmware.Add(c.resource, image);

    const ToolRun run = Tool({"flash"}, true);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(sim.flash().Read(c.base, 5000), image);
    // The box started in mode 1, went through its boot loader and has to be back in mode 1 at the
    // end.
    EXPECT_EQ(sim.mode(), 1);
    EXPECT_TRUE(HasLine(run.err, "Box return to boot mode!"));
    EXPECT_TRUE(HasLine(run.err, "Flash Progress...1/" + std::to_string(c.pages)));
    EXPECT_TRUE(HasLine(run.err, "Flash complete,Reconnecting..."));
    // The bar ends full and on a line of its own, before the final status.
    const std::string full =
        "[" + std::string(40, '#') + "] 100% " + std::to_string(c.pages) + "/" + std::to_string(c.pages) + "\n";
    // Searched for as plain text, since what stands before the full bar on its line is not fixed
    // here. The "\n" at its end makes sure that the status below begins on a new line.
    EXPECT_NE(run.out.find(full), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with("\nOnline\nmodel 0x" + std::string(c.model == 0x105 ? "105" : "401") + "\n"))
        << run.out;
    bus.Unplug(sim);
  }
}

TEST_F(BoxToolTest, FlashTakesTheImageFromTheFileNamed) {
  ScopedTempDir dir;
  const std::vector<std::uint8_t> image = MakeFirmwareImage(3000, 7);
  {
    std::ofstream file(dir.path() / "new.bin", std::ios::binary);
    file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    std::ofstream empty(dir.path() / "empty.bin");
  }
  // A different image under the number the model would use by itself, so a tool that ignored
  // --image would fail the comparison of the flash.
  firmware.Add(159, MakeFirmwareImage(3000, 1));  // not this one
  SimBox sim{SimBoxConfig::ForModel(0x105, 0)};
  bus.Plug(sim);

  const std::string file = (dir.path() / "new.bin").string();
  const ToolRun run = Tool({"flash", "--image", file});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(sim.flash().Read(kPagedFlashBase, 3000), image);
  EXPECT_EQ(run.out, "Online\nmodel 0x105\n") << "no bar where there is no terminal";

  // The box is online by now. The error text must be exactly these two lines, without "Box return
  // to boot mode!", so the file is checked before the box is sent anywhere.
  for (const std::string& bad : {(dir.path() / "empty.bin").string(), (dir.path() / "missing.bin").string()}) {
    const std::string option = "--image=" + bad;
    const ToolRun refused = Tool({"flash", option});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "Cannot read " + bad + ", or it is empty.\nLoad source code failed!\n");
  }
}

TEST_F(BoxToolTest, FlashWithoutAnImageForTheModelFails) {
  for (std::uint32_t model : {0x103u, 0x118u}) {  // no image in the table; none supplied
    SimBox sim{SimBoxConfig::ForModel(model, 0)};
    bus.Plug(sim);
    const ToolRun run = Tool({"flash"});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "Load source code failed!\n");
    // No image means that nothing may be erased: the box keeps the firmware it has.
    EXPECT_TRUE(sim.flash().erased().empty());
    bus.Unplug(sim);
  }
}

TEST_F(BoxToolTest, EveryFailureOfTheUpdateGivesItsLineAndExitCodeOne) {
  std::vector<FailureRow> rows = F40xRows();
  // The rows are moved out of the second list, so both ways of flashing go through one loop.
  for (FailureRow& row : PagedRows()) rows.push_back(std::move(row));
  firmware.Add(192, MakeFirmwareImage(2048));
  firmware.Add(159, MakeFirmwareImage(4096));
  for (const FailureRow& row : rows) {
    // The tool cannot remember another mode than the box's.
    if (row.link_mode) continue;
    const bool f40x = row.flow == FlashFlow::kF40x;
    SCOPED_TRACE(std::string(f40x ? "F40x: " : "paged: ") + row.name);
    // A new box for each row, since faults and flash contents must not carry over. Its model
    // decides which way of flashing the tool takes: 0x401 for the F40x rows, 0x105 for the paged
    // ones.
    SimBox sim{SimBoxConfig::ForModel(f40x ? 0x401 : 0x105, row.box_mode)};
    for (const SimFault& fault : row.faults) sim.AddFault(fault);
    bus.Plug(sim);
    const ToolRun run = Tool({"flash"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(HasLine(run.err, row.line)) << run.err;
    for (const std::string& message : row.messages) EXPECT_TRUE(HasLine(run.err, message)) << run.err;
    // The line that announces success must not appear in a run that failed, whatever step the
    // fault hit.
    EXPECT_FALSE(HasLine(run.err, "Flash complete,Reconnecting..."));
    bus.Unplug(sim);
  }
}

TEST_F(BoxToolTest, TheSimulatedBoxStandsInForTheBus) {
  InstallBoxSleeper(nullptr);  // the simulation runs on the clock, as for a user
  const ToolRun run = Tool({"--simulated-box=0x401,boot", "flash"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "Online\nmodel 0x401\n");
  EXPECT_TRUE(HasLine(run.err, "Flash complete,Reconnecting..."));
  // Without a value the option means model 0x105 running its application.
  EXPECT_EQ(Tool({"--simulated-box", "status"}).out, "Online\nmodel 0x105\n");
  // The simulation put the real bus back; the test's own comes next.
  InstallHidBackend(&bus);
  InstallFirmwareResources(&firmware);
  // The fixture's bus has no box plugged in, so code 3 shows that the simulated box is gone once
  // its run is over.
  EXPECT_EQ(Tool({"status"}).code, 3);
}

}  // namespace
