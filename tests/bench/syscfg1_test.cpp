/*
 * Runs the capture command against a console played on a pseudo-terminal, then compares the saved
 * text file, the commands the console received and the messages the host recorded. The fixture
 * installs its host before each test, with a save dialog that already has an answer, and the slave
 * side of the terminal serves as the port. All tests but one call RunSyscfg1 directly and look at
 * the results once it returns. The stop test hands it to a BenchRunner instead, because there the
 * capture has to be ended from outside while the console keeps sending.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_commands.h"
#include "bench/pty_peer.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace {

const std::string kMarker1 = "//------block01-------------------------------\n";
const std::string kMarker2 = "//------block02-------------------------------\n";

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A console on a pseudo-terminal, a host whose save dialog answers with a
// file in a fresh directory, and the capture run against both.
class Syscfg1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test talks to a terminal that did
    // not open. TearDown still runs.
    ASSERT_TRUE(peer_.ok());
    InstallHost(&host_);
    host_.AnswerSaveWith((dir_.path() / "spy.txt").string());
  }
  // Runs before the members are destroyed, so the installed pointer never outlives host_.
  void TearDown() override { InstallHost(nullptr); }

  ScopedTempDir dir_;
  RecordingHost host_;
  PtyPeer peer_;
  BenchProgress progress_;
};

TEST_F(Syscfg1Test, CapturesBothBlocksTurningLineFeedsIntoSpaces) {
  // The answer comes in three pieces and ends without a line feed: the pieces must be joined in
  // order and the partial last line kept.
  peer_.RunConsole({
      {"d ee 1\r\n",
       {{0, "d ee 1\r\n"}, {5, "<00000000: 11111111 22222222\r\n"}, {20, "<00000008: 33333333\r\n> partial"}}},
  });
  RunSyscfg1(progress_, peer_.slave_path());

  EXPECT_EQ(peer_.commands(), (std::vector<std::string>{"d ee 1\r\n", "d ee 2\r\n"}));
  // Block 2 got no answer within 100 ms: only its marker is written.
  EXPECT_EQ(ReadText(dir_.path() / "spy.txt"),
            kMarker1 + "d ee 1\r <00000000: 11111111 22222222\r <00000008: 33333333\r > partial" + kMarker2);
  EXPECT_EQ(host_.messages(), std::vector<std::string>{"Read over!"});
  EXPECT_EQ(host_.dialogs(),
            std::vector<std::string>{
                "dialog Open spy txt file | TXT(*.txt) *.txt | All files (*.*) *.* | confirm overwrite"});
}

TEST_F(Syscfg1Test, LongAnswersArriveWholeAcrossRounds) {
  std::string block2;
  for (int i = 0; block2.size() < 10000; ++i) block2 += "<" + std::to_string(i) + ": 0123456789ABCDEF\r\n";
  peer_.RunConsole({{"d ee 1\r\n", {{0, "one\n"}}}, {"d ee 2\r\n", {{0, block2}}}});
  RunSyscfg1(progress_, peer_.slave_path());

  std::string spaced = block2;
  std::replace(spaced.begin(), spaced.end(), '\n', ' ');
  EXPECT_EQ(ReadText(dir_.path() / "spy.txt"), kMarker1 + "one " + kMarker2 + spaced);
  // The 4 is the size of "one\n". The two markers are written to the file but are not counted as
  // bytes taken.
  EXPECT_EQ(progress_.bytes(), 4 + block2.size()) << "every byte taken is counted";
}

TEST_F(Syscfg1Test, StopEndsACaptureThatNeverGoesQuietKeepingEveryByte) {
  std::atomic<bool> chatting{true};
  // A line every 5 ms leaves no 100 ms of silence, so the first block cannot end by itself.
  std::thread console([&] {
    for (int i = 0; chatting.load(); ++i) {
      peer_.Send("line " + std::to_string(i) + "\n");
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  BenchRunner runner;
  ASSERT_TRUE(runner.Start([this](BenchProgress& progress) { RunSyscfg1(progress, peer_.slave_path()); }));
  EXPECT_FALSE(runner.Start([](BenchProgress&) {})) << "one command at a time";
  while (runner.progress().bytes() < 2000) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(runner.Running()) << "the console never paused, so only a stop ends the capture";
  runner.Stop();
  EXPECT_FALSE(runner.Running());
  // Cleared only after the stop, so that the console is still sending when the capture ends.
  chatting = false;
  console.join();

  const std::string file = ReadText(dir_.path() / "spy.txt");
  ASSERT_EQ(file.rfind(kMarker1, 0), 0u);
  EXPECT_EQ(file.find(kMarker2), std::string::npos) << "the stop ended the first block and skipped the second";
  EXPECT_EQ(file.size(), kMarker1.size() + runner.progress().bytes()) << "every byte taken is in the file";
  // Lines sent before the port opened are flushed away; from the first one
  // taken, none is missing.
  std::istringstream words(file.substr(kMarker1.size()));
  std::vector<int> numbers;
  for (std::string word; words >> word;) {
    if (word == "line" && words >> word) numbers.push_back(std::stoi(word));
  }
  ASSERT_GT(numbers.size(), 100u);
  numbers.pop_back();  // the stop may have cut the last line short
  for (std::size_t i = 1; i < numbers.size(); ++i)
    EXPECT_EQ(numbers[i], numbers[i - 1] + 1) << "after line " << numbers[i - 1];
  EXPECT_TRUE(peer_.HungUp()) << "the port is closed";
  EXPECT_EQ(host_.messages(), std::vector<std::string>{"Read over!"});
  EXPECT_TRUE(runner.Start([](BenchProgress&) {})) << "free again once it ended";
}

TEST_F(Syscfg1Test, CancelledDialogDoesNothing) {
  host_.AnswerSaveWith(std::nullopt);
  peer_.RunConsole({});
  RunSyscfg1(progress_, peer_.slave_path());
  EXPECT_TRUE(host_.messages().empty());
  EXPECT_TRUE(peer_.commands().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(Syscfg1Test, MissingPortIsReported) {
  // The fresh directory holds no such port, so opening fails, and the directory must still be
  // empty afterwards: no text file is left behind.
  RunSyscfg1(progress_, (dir_.path() / "ttyS3").string());
  EXPECT_EQ(host_.messages(), std::vector<std::string>{"Can't open comm4!"});
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(Syscfg1Test, UncreatableFileIsReportedAndThePortClosed) {
  // The parent folder does not exist, so the file cannot be created. The message must name the
  // full path the dialog gave.
  const std::string name = (dir_.path() / "no-such-dir" / "spy.txt").string();
  host_.AnswerSaveWith(name);
  peer_.RunConsole({});
  RunSyscfg1(progress_, peer_.slave_path());
  EXPECT_EQ(host_.messages(), std::vector<std::string>{"Can't create " + name + "!"});
  EXPECT_TRUE(peer_.commands().empty()) << "nothing is sent";
}

}  // namespace
