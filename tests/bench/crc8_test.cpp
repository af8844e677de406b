/*
 * Checks the CRC-8 in two forms, Crc8 and Crc8Bitwise, against known values and against each
 * other, then uses them to verify the code built on top. AppendFrameCheck must give the CRC of the
 * payload with two extra bytes mixed in ahead of it. The message boxes of ShowHexBytes and
 * RunTest1 are caught by a RecordingHost, which must be installed before the call and is taken out
 * again before the texts are compared.
 */
#include "bench/crc8.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_commands.h"
#include "bench/hex_bytes.h"
#include "support/recording_host.h"
#include "support/text_bytes.h"

namespace {

TEST(Crc8, KnownCheckValues) {
  const std::vector<std::pair<std::string_view, std::uint8_t>> cases{
      {"123456789", 0xF4}, {"abc", 0x5F}, {"", 0x00}, {std::string_view("\0", 1), 0x00}};
  for (const auto& [text, crc] : cases) {
    EXPECT_EQ(Crc8(TextBytes(text)), crc) << '"' << text << '"';
    EXPECT_EQ(Crc8Bitwise(TextBytes(text)), crc) << '"' << text << '"';
  }
}

TEST(Crc8, BitwiseAgreesWithTheTable) {
  std::vector<std::vector<std::uint8_t>> inputs;
  // One-byte messages with each possible value, so that an error in a single table entry cannot
  // hide.
  for (int b = 0; b < 256; ++b) inputs.push_back({static_cast<std::uint8_t>(b)});
  std::uint32_t seed = 12345;
  for (std::size_t length : {2u, 3u, 17u, 64u, 255u, 1000u}) {
    std::vector<std::uint8_t> bytes(length);
    // A generator with a fixed seed gives the same bytes on each run; bits 16 to 23 of its state
    // are used.
    for (auto& b : bytes) b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
    inputs.push_back(bytes);
  }
  inputs.push_back(std::vector<std::uint8_t>(300, 0xFF));
  for (const auto& bytes : inputs) EXPECT_EQ(Crc8(bytes), Crc8Bitwise(bytes)) << bytes.size() << " bytes";
}

TEST(AppendFrameCheck, AppendsTheCrcSeededWithCommandAndTag) {
  const std::array<std::uint8_t, 5> payload{0x08, 'x', 'y', 0x00, 0xFF};
  std::array<std::uint8_t, 6> out{};
  ASSERT_EQ(AppendFrameCheck(0x21, payload, out), 6u);
  EXPECT_TRUE(std::equal(payload.begin(), payload.end(), out.begin()));
  // Starting the table walk at 0x62 is the same as starting at 0 with the
  // first byte XORed with 0x62.
  const std::array<std::uint8_t, 7> unseeded{0x21 ^ 0x62, 0x17, 0x08, 'x', 'y', 0x00, 0xFF};
  // The first byte becomes 0x21 ^ 0x62 = 0x43, followed by 0x17 and the five payload bytes. Those
  // two leading bytes affect the check but are not written to out, which holds payload and check
  // only.
  EXPECT_EQ(out[5], Crc8(unseeded));
}

TEST(ShowHexBytes, OneBoxWithALineBreakAfterEvery32ndByte) {
  RecordingHost host;
  InstallHost(&host);
  std::vector<std::uint8_t> bytes(70);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 5);
  ShowHexBytes(bytes, true);
  ShowHexBytes(std::span(bytes).first(3), false);
  ShowHexBytes({}, true);
  InstallHost(nullptr);

  std::string spaced;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Room for two digits, the space and the terminator.
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X ", bytes[i]);
    spaced += hex;
    // The 70 bytes give lines of 32, 32 and 6, with no break after the last.
    if (i == 31 || i == 63) spaced += '\n';
  }
  ASSERT_EQ(host.messages().size(), 3u);
  EXPECT_EQ(host.messages()[0], spaced);
  EXPECT_EQ(host.messages()[1], "00050A");
  // An empty input still shows a box, with empty text.
  EXPECT_EQ(host.messages()[2], "");
}

TEST(Test1Command, ShowsEqualCrcsThenTheFramedVector) {
  RecordingHost host;
  InstallHost(&host);
  RunTest1();
  InstallHost(nullptr);

  // The match results below point into these strings, so they are kept in a local that outlives
  // them.
  const std::vector<std::string> messages = host.messages();
  ASSERT_EQ(messages.size(), 2u);
  std::smatch crcs;
  ASSERT_TRUE(std::regex_match(messages[0], crcs, std::regex("crc1:([0-9A-F]{2}) crc2:([0-9A-F]{2})"))) << messages[0];
  EXPECT_EQ(crcs[1], crcs[2]);
  EXPECT_EQ(std::stoi(crcs[1], nullptr, 16), Crc8Bitwise(kTest1Vector));

  // The last nine bytes of the vector, then their check byte, each "%02X ".
  std::array<std::uint8_t, 11> unseeded{0x21 ^ 0x62, 0x17};
  // Skips the first three bytes of the vector; the nine others fill places 2 to 10, behind the two
  // seed bytes.
  std::copy(kTest1Vector.begin() + 3, kTest1Vector.end(), unseeded.begin() + 2);
  std::string framed;
  for (std::size_t i = 3; i < kTest1Vector.size(); ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X ", kTest1Vector[i]);
    framed += hex;
  }
  char check[4];
  std::snprintf(check, sizeof check, "%02X ", Crc8(unseeded));
  EXPECT_EQ(messages[1], framed + check);
  EXPECT_TRUE(messages[1].starts_with("08 41 "));
}

}  // namespace
