/*
 * Runs the table writers and checks both of their results: the points left in global arrays and
 * the C source text written to files in the current directory. A test calls the writer it needs
 * before it looks at a table or file, because the arrays are shared by the whole process. File
 * checks read the text back, split it at CR LF and compare chosen lines by index.
 */
#include "devices/needle_tables/needle_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

// Binary mode keeps CR LF pairs as they are on disk. A file that cannot be opened gives an empty
// string, which then shows up as a wrong line count.
std::string ReadFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits on CR LF; a bare LF anywhere would be a fault of its own.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each round resumes just past the pair it found. For "a\r\nb\r\n", start goes 0, 3, 6 and ends
  // at the text's size, which is what the check after the loop demands.
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
    lines.push_back(text.substr(start, at - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last line end";
  return lines;
}

class NeedleTables : public ::testing::Test {
 protected:
  // Not used by name; it is held for what its constructor and destructor do around each test, as
  // gtest builds a new fixture every time.
  ScopedTempDir dir_;
};

TEST_F(NeedleTables, KnownPointsOfEveryTableSet) {
  WriteDialTablesA();
  WriteGaugeTablesB();
  WriteCliporaMeterTables();
  WriteCliporaNeedleTables();
  struct Case {
    const char* what;
    NeedlePoint got, want;
  };
  // Coordinates are cut down to whole numbers, not rounded. B1[30] is the middle of 61 entries, at
  // 45 degrees on a radius of 120: 84.85 becomes 84. BB1[45] is the middle of 91 on a radius of
  // 116: 82.02 becomes 82.
  const Case cases[] = {
      // clang-format off
      {"A1[0]", DialTableA[0][0], {183, 154}},     {"A2[0]", DialTableA[1][0], {180, 151}},
      {"A3[0]", DialTableA[2][0], {173, 145}},     {"A4[0]", DialTableA[3][0], {122, 102}},
      {"A1[120]", DialTableA[0][120], {0, 240}},   {"A2[120]", DialTableA[1][120], {0, 236}},
      {"A3[120]", DialTableA[2][120], {0, 226}},   {"A4[120]", DialTableA[3][120], {0, 160}},
      {"A5[120]", DialTableA[4][120], {0, 215}},   {"B1[30]", GaugeTableB1[0][30], {84, 84}},
      {"BB1[45]", CliporaMeterTable[0][45], {82, 82}}, {"BB2[45]", CliporaMeterTable[1][45], {78, 78}},
      {"BB3[45]", CliporaMeterTable[2][45], {76, 76}}, {"BB4[45]", CliporaMeterTable[3][45], {8, 8}},
      {"BB5[45]", CliporaMeterTable[4][45], {62, 62}}, {"B2[0]", GaugeTableB2[0][0], {86, 0}},
      {"needle[0]", CliporaNeedleTable[0][0], {118, 0}},
      // clang-format on
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got.x, c.want.x) << c.what;
    EXPECT_EQ(c.got.y, c.want.y) << c.what;
  }
  // Every point lies on or just inside its circle.
  for (int k = 0; k < kCliporaNeedleCount; ++k) {
    const auto p = CliporaNeedleTable[0][k];
    EXPECT_LE(p.x * p.x + p.y * p.y, 118 * 118) << k;
    // Cutting both coordinates shortens the radius by less than 1.42, so points on a circle of 118
    // stay above 116.
    EXPECT_GE(p.x * p.x + p.y * p.y, 116 * 116) << k;
  }
}

TEST_F(NeedleTables, ConstantRingMatchesItsCircleExceptTheLastPoint) {
  WriteDialTablesA();
  // Entry 120 is left out because it is {0,215}, one short of the 216 that the other entries are
  // cut down from; entry 0 is 216 at 40 degrees, (165.46, 138.84), stored as {165,138}.
  for (int k = 0; k < 120; ++k) {
    const auto p = DialTableA[4][k];
    const double r = std::hypot(static_cast<double>(p.x), static_cast<double>(p.y));
    EXPECT_GT(r, 214.0) << k;
    EXPECT_LE(r, 216.0) << k;
  }
  EXPECT_EQ(DialTableA[4][0], (NeedlePoint{165, 138}));
}

TEST_F(NeedleTables, AngleFileLayout) {
  WriteDialTablesA();
  const auto lines = CrLfLines(ReadFile("Angle.txt"));
  ASSERT_EQ(lines.size(), 5u * 14u);  // a declaration and thirteen lines per table
  for (int t = 0; t < 5; ++t) {
    const auto& decl = lines[t * 14];
    EXPECT_EQ(decl, "const unsigned char g_A1Pos" + std::to_string(t + 1) + "[][2] = {");
    // Numbers are padded to three places, so an entry with its comma takes ten characters and a
    // full line of ten entries takes 100.
    for (int l = 1; l <= 12; ++l) EXPECT_EQ(lines[t * 14 + l].size(), 10u * 10u) << t << ":" << l;
    EXPECT_EQ(lines[t * 14 + 13].size(), 10u + 2u);
    EXPECT_EQ(lines[t * 14 + 13].substr(10), "};");
  }
  EXPECT_EQ(lines[1].substr(0, 20), "{183,154},{182,155},");
  EXPECT_EQ(lines[13], "{  0,240},};");
  // Fourteen lines per table put the fifth table's last line at 4 * 14 + 13 = 69.
  EXPECT_EQ(lines[69], "{  0,215},};");
}

TEST_F(NeedleTables, PowerClipFilesAreStaticAndTheLastWriterOwnsAngleB) {
  WriteGaugeTablesB();
  {
    const auto lines = CrLfLines(ReadFile("AngleB.txt"));
    EXPECT_EQ(lines[0], "const unsigned char g_B1Pos1[][2] = {");
    // 61 entries: six full lines and one with the last entry and the close.
    EXPECT_EQ(lines[7], "{  0,120},};");
    EXPECT_EQ(lines[8], "const unsigned char g_B1Pos2[][2] = {");
  }
  WriteCliporaMeterTables();
  const std::string meter = ReadFile("AngleB.txt");
  // Both writers use the same file name, and the later one must replace the text, not append to
  // it.
  EXPECT_EQ(meter.find("g_B1Pos"), std::string::npos);
  const auto lines = CrLfLines(meter);
  ASSERT_EQ(lines.size(), 5u * 11u);  // 91 entries: nine full lines, one of one entry
  EXPECT_EQ(lines[0], "static const unsigned char g_BBPos1[][2] = {");
  EXPECT_EQ(lines[10], "{  0,116},};");
  // Eleven lines per table, so the fifth declaration is at 4 * 11 = 44.
  EXPECT_EQ(lines[44], "static const unsigned char g_BBPos5[][2] = {");

  WriteCliporaNeedleTables();
  const auto needle = CrLfLines(ReadFile("CliporaA1.txt"));
  ASSERT_EQ(needle.size(), 3u * 10u);  // 81 entries: eight full lines, one of one entry
  EXPECT_EQ(needle[0], "static const unsigned char g_A1Pos1[][2] = {");
  EXPECT_EQ(needle[1].substr(0, 10), "{118,  0},");
  EXPECT_EQ(needle[20], "static const unsigned char g_A1Pos3[][2] = {");
}

TEST_F(NeedleTables, UnwritableFileLeavesTheTablesComputed) {
  // A directory that already has the file's name makes opening it for writing fail.
  std::filesystem::create_directory("Angle.txt");
  // Wipes a value that an earlier test in the same process may have left, so the check below shows
  // that this call computed it.
  DialTableA[0][0] = NeedlePoint{0, 0};
  WriteDialTablesA();
  EXPECT_EQ(DialTableA[0][0], (NeedlePoint{183, 154}));
  EXPECT_TRUE(std::filesystem::is_directory("Angle.txt"));
}

}  // namespace
