/*
 * Computes needle and tick offsets for several dials and saves them as C array text. Each writer
 * fills its global tables through PointAt, directly or by FillStepped, then builds one string with
 * AppendTable and hands it to SaveText. The tables are filled before the file is opened, so a
 * failed save does not affect them. Until its writer has run, a table holds only zeros.
 */
#include "devices/needle_tables/needle_tables.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "devices/needle_tables/dial_table_a5.h"

NeedlePoint DialTableA[5][kDialAComputed];
NeedlePoint GaugeTableB1[4][kGaugeB1Count];
NeedlePoint GaugeTableB2[4][kGaugeB2Count];
NeedlePoint CliporaNeedleTable[3][kCliporaNeedleCount];
NeedlePoint CliporaMeterTable[5][kCliporaMeterCount];

namespace {

enum class Conversion { kTruncate, kRound };

// The firmware computes these with a single-precision angle and double
// precision trigonometry, narrowing each product to float before truncating;
// the tables must come out the same to the pixel.
NeedlePoint PointAt(float degrees, int radius, Conversion conversion) {
  const float theta = degrees * 3.1415925f / 180.0f;
  // Adding a half before truncation rounds to nearest, which works because first-quadrant products
  // are not negative.
  const double bias = conversion == Conversion::kRound ? 0.5 : 0.0;
  const auto x = static_cast<int>(static_cast<float>(std::cos(static_cast<double>(theta)) * radius + bias));
  // The narrowing to float matters: at 90 degrees and radius 120 the double product falls just
  // short of 120 and would truncate to 119, but as a float it becomes 120.
  const auto y = static_cast<int>(static_cast<float>(std::sin(static_cast<double>(theta)) * radius + bias));
  // Up to 90 degrees an offset is no larger than the radius, so the radii used here, at most 240,
  // fit a byte.
  return NeedlePoint{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

// Angles stepped from zero by a fixed step, one entry per step.
void FillStepped(NeedlePoint* table, int count, float step, int radius, Conversion conversion) {
  // The steps in use, 1, 1.125 and 1.5, are exact in binary, so repeated addition gathers no
  // error: 80 steps of 1.125 give exactly 90.
  float degrees = 0.0f;
  for (int k = 0; k < count; ++k, degrees += step) table[k] = PointAt(degrees, radius, conversion);
}

void AppendTable(std::string& out, const char* qualifier, const char* name, const NeedlePoint* table, int count) {
  out += qualifier;
  out += "unsigned char ";
  out += name;
  out += "[][2] = {\r\n";
  char entry[16];
  for (int k = 0; k < count; ++k) {
    // Byte values need at most three digits, so an entry is always 10 characters and fits the
    // buffer with its terminator.
    std::snprintf(entry, sizeof entry, "{%3d,%3d},", table[k].x, table[k].y);
    out += entry;
    if (k % 10 == 9) out += "\r\n";
  }
  out += "};\r\n";
}

void SaveText(const char* file_name, const std::string& text) {
  // Binary mode keeps the explicit \r\n endings from being translated again on Windows.
  std::FILE* f = std::fopen(file_name, "wb");
  if (f == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

constexpr const char* kPlain = "const ";
// The clip needle arrays reuse the names g_A1Pos1 to g_A1Pos3 from the dial; static keeps them
// local to the source file that includes them.
constexpr const char* kStatic = "static const ";

}  // namespace

void WriteDialTablesA() {
  static constexpr int kRadii[4] = {240, 236, 226, 160};
  for (int t = 0; t < 4; ++t) {
    // A quarter-step counter keeps the angle exactly as the firmware reaches it.
    float counter = 0.0f;
    for (int k = 0; k < kDialAComputed; ++k, counter += 0.25f) {
      // Entry 120 has counter 30 and lands on 40 + 50 = 90 degrees. The extra entry 121 goes just
      // past that and is not saved.
      DialTableA[t][k] = PointAt(40.0f + counter * 5.0f / 3.0f, kRadii[t], Conversion::kTruncate);
    }
  }
  // Only 121 points are copied, so the last slot of this row stays zero.
  for (int k = 0; k < kDialACount; ++k) DialTableA[4][k] = kDialTableA5[k];

  std::string text;
  static constexpr const char* kNames[5] = {"g_A1Pos1", "g_A1Pos2", "g_A1Pos3", "g_A1Pos4", "g_A1Pos5"};
  for (int t = 0; t < 5; ++t) AppendTable(text, kPlain, kNames[t], DialTableA[t], kDialACount);
  SaveText("Angle.txt", text);
}

void WriteGaugeTablesB() {
  static constexpr int kRadiiB1[4] = {120, 116, 112, 12};
  static constexpr int kRadiiB2[4] = {86, 82, 80, 8};
  for (int t = 0; t < 4; ++t) {
    // 60 steps of 1.5 degrees and 90 steps of 1 degree both end at 90, hence 61 and 91 entries.
    FillStepped(GaugeTableB1[t], kGaugeB1Count, 1.5f, kRadiiB1[t], Conversion::kTruncate);
    FillStepped(GaugeTableB2[t], kGaugeB2Count, 1.0f, kRadiiB2[t], Conversion::kTruncate);
  }
  std::string text;
  static constexpr const char* kNamesB1[4] = {"g_B1Pos1", "g_B1Pos2", "g_B1Pos3", "g_B1Pos4"};
  static constexpr const char* kNamesB2[4] = {"g_B2Pos1", "g_B2Pos2", "g_B2Pos3", "g_B2Pos4"};
  for (int t = 0; t < 4; ++t) AppendTable(text, kPlain, kNamesB1[t], GaugeTableB1[t], kGaugeB1Count);
  for (int t = 0; t < 4; ++t) AppendTable(text, kPlain, kNamesB2[t], GaugeTableB2[t], kGaugeB2Count);
  SaveText("AngleB.txt", text);
}

void WriteCliporaNeedleTables() {
  static constexpr int kRadii[3] = {118, 106, 14};
  static constexpr const char* kNames[3] = {"g_A1Pos1", "g_A1Pos2", "g_A1Pos3"};
  std::string text;
  for (int t = 0; t < 3; ++t) {
    FillStepped(CliporaNeedleTable[t], kCliporaNeedleCount, 1.125f, kRadii[t], Conversion::kTruncate);
    AppendTable(text, kStatic, kNames[t], CliporaNeedleTable[t], kCliporaNeedleCount);
  }
  SaveText("CliporaA1.txt", text);
}

void WriteCliporaMeterTables() {
  static constexpr int kRadii[5] = {116, 110, 108, 12, 88};
  static constexpr const char* kNames[5] = {"g_BBPos1", "g_BBPos2", "g_BBPos3", "g_BBPos4", "g_BBPos5"};
  std::string text;
  for (int t = 0; t < 5; ++t) {
    // Only this set rounds: at 1 degree and radius 116, x is 115.98 and becomes 116, where
    // truncation would give 115.
    FillStepped(CliporaMeterTable[t], kCliporaMeterCount, 1.0f, kRadii[t], Conversion::kRound);
    AppendTable(text, kStatic, kNames[t], CliporaMeterTable[t], kCliporaMeterCount);
  }
  SaveText("AngleB.txt", text);
}
