#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/bench_commands.h"
#include "bench/pty_peer.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace {

const std::string kMarker1 = "//------block01-------------------------------\n";
const std::string kMarker2 = "//------block02-------------------------------\n";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A console on a pseudo-terminal, a host whose save dialog answers with a
// file in a fresh directory, and the capture run against both.
class Syscfg1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(peer_.ok());
    InstallHost(&host_);
    host_.AnswerSaveWith((dir_.path() / "spy.txt").string());
  }
  void TearDown() override { InstallHost(nullptr); }

  ScopedTempDir dir_;
  RecordingHost host_;
  PtyPeer peer_;
};

TEST_F(Syscfg1Test, CapturesBothBlocksTurningLineFeedsIntoSpaces) {
  peer_.RunConsole({
      {"d ee 1\r\n",
       {{0, "d ee 1\r\n"}, {5, "<00000000: 11111111 22222222\r\n"}, {20, "<00000008: 33333333\r\n> partial"}}},
  });
  RunSyscfg1(peer_.slave_path());

  EXPECT_EQ(peer_.commands(), (std::vector<std::string>{"d ee 1\r\n", "d ee 2\r\n"}));
  // Block 2 got no answer within 100 ms: only its marker is written.
  EXPECT_EQ(ReadFile(dir_.path() / "spy.txt"),
            kMarker1 + "d ee 1\r <00000000: 11111111 22222222\r <00000008: 33333333\r > partial" + kMarker2);
  EXPECT_EQ(host_.messages(), std::vector<std::string>{"Read over!"});
  EXPECT_EQ(host_.dialogs(), std::vector<std::string>{
                                 "dialog Open spy txt file | TXT(*.txt) *.txt | All files (*.*) *.* | confirm overwrite"});
}

TEST_F(Syscfg1Test, LongAnswersArriveWholeAcrossRounds) {
  std::string block2;
  for (int i = 0; block2.size() < 10000; ++i) block2 += "<" + std::to_string(i) + ": 0123456789ABCDEF\r\n";
  peer_.RunConsole({{"d ee 1\r\n", {{0, "one\n"}}}, {"d ee 2\r\n", {{0, block2}}}});
  RunSyscfg1(peer_.slave_path());

  std::string spaced = block2;
  std::replace(spaced.begin(), spaced.end(), '\n', ' ');
  EXPECT_EQ(ReadFile(dir_.path() / "spy.txt"), kMarker1 + "one " + kMarker2 + spaced);
}

TEST_F(Syscfg1Test, CancelledDialogDoesNothing) {
  host_.AnswerSaveWith(std::nullopt);
  peer_.RunConsole({});
  RunSyscfg1(peer_.slave_path());
  EXPECT_TRUE(host_.messages().empty());
  EXPECT_TRUE(peer_.commands().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(Syscfg1Test, MissingPortIsReported) {
  RunSyscfg1((dir_.path() / "ttyS3").string());
  EXPECT_EQ(host_.messages(), std::vector<std::string>{"Can't open comm4!"});
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(Syscfg1Test, UncreatableFileIsReportedAndThePortClosed) {
  const std::string name = (dir_.path() / "no-such-dir" / "spy.txt").string();
  host_.AnswerSaveWith(name);
  peer_.RunConsole({});
  RunSyscfg1(peer_.slave_path());
  EXPECT_EQ(host_.messages(), std::vector<std::string>{"Can't create " + name + "!"});
  EXPECT_TRUE(peer_.commands().empty()) << "nothing is sent";
}

}  // namespace
