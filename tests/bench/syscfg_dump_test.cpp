/*
 * Feeds console dump text to the converter and checks where each word lands in a flash image that
 * starts out as 0xFF bytes. The helpers build "{" and "<" lines in the column layout the converter
 * reads, and Convert runs one text through Feed and Finish, collecting the image and the reports
 * of words that fall outside it. Later tests run the whole command on real files and check the
 * file writer it shares the folder with. Pages 8 to 0x11 make up the image, 0x4000 bytes each, so
 * a word's place is (page - 8) * 0x4000 plus its offset.
 */
#include "bench/syscfg_dump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/bench_commands.h"
#include "bench/whole_file.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace {

// A "{" line as the console prints it, the page number at column 28.
std::string PageLine(std::uint32_t page) {
  std::string line = "{ flash page ";
  // The padding puts the first digit at column 28 whatever the length of the text before it.
  line.resize(28, '.');
  char number[16];
  std::snprintf(number, sizeof number, "%08X }\r\n", page);
  return line + number;
}

// A "<" line: offset at column 1, then the words at column 11 + 9k.
std::string WordLine(std::uint32_t offset, const std::vector<std::uint32_t>& words) {
  char field[16];
  // "<", eight digits, ":" and a blank make 11 characters, and each word below adds 9, which gives
  // the 11 + 9k.
  std::snprintf(field, sizeof field, "<%08X: ", offset);
  std::string line = field;
  for (std::uint32_t w : words) {
    std::snprintf(field, sizeof field, "%08X ", w);
    line += field;
  }
  return line + "\r\n";
}

// Each word differs from its neighbours, so one stored in the wrong place shows up. 64 is the
// number of words a "<" line always yields, 256 bytes.
std::vector<std::uint32_t> Counting(std::uint32_t first, std::size_t n = 64) {
  std::vector<std::uint32_t> words(n);
  for (std::size_t k = 0; k < n; ++k) words[k] = first + static_cast<std::uint32_t>(k);
  return words;
}

std::uint32_t WordAt(const std::vector<std::uint8_t>& image, std::size_t pos) {
  // The top byte is cast before the shift: promoted to int, a value of 0x80 or more would reach
  // the sign bit.
  return image[pos] | image[pos + 1] << 8 | image[pos + 2] << 16 | static_cast<std::uint32_t>(image[pos + 3]) << 24;
}

struct Converted {
  std::vector<std::uint8_t> image;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> outside;
};

Converted Convert(const std::string& text) {
  Converted result;
  SyscfgDumpConverter converter(
      [&](std::uint32_t page, std::uint32_t offset) { result.outside.emplace_back(page, offset); });
  converter.Feed(text);
  // Finish comes before the image is read, since the text may end in a line that has no line feed.
  converter.Finish();
  result.image = converter.image();
  return result;
}

// Every byte outside [from, to) is still erased.
void ExpectErasedOutside(const std::vector<std::uint8_t>& image, std::size_t from, std::size_t to) {
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (i < from || i >= to) {
      ASSERT_EQ(image[i], 0xFF) << "byte " << i;
    }
  }
}

TEST(SyscfgDump, FirstAndLastPagesFillTheEndsOfTheImage) {
  const Converted first = Convert(PageLine(8) + WordLine(0, Counting(0x11110000)));
  ASSERT_EQ(first.image.size(), kSyscfgImageSize);
  EXPECT_TRUE(first.outside.empty());
  for (std::uint32_t k = 0; k < 64; ++k) EXPECT_EQ(WordAt(first.image, 4 * k), 0x11110000 + k);
  EXPECT_EQ(first.image[0], 0x00);
  EXPECT_EQ(first.image[3], 0x11) << "little-endian";
  ExpectErasedOutside(first.image, 0, 256);

  const Converted last = Convert(PageLine(0x11) + WordLine(0x3F00, Counting(0xA0000000)));
  EXPECT_TRUE(last.outside.empty());
  // Page 0x11 starts at 9 * 0x4000 = 0x24000. Offset 0x3F00 puts the line at 0x27F00, so its 256
  // bytes end exactly at the image's end, 0x28000.
  for (std::uint32_t k = 0; k < 64; ++k) EXPECT_EQ(WordAt(last.image, kSyscfgImageSize - 256 + 4 * k), 0xA0000000 + k);
  ExpectErasedOutside(last.image, kSyscfgImageSize - 256, kSyscfgImageSize);
}

TEST(SyscfgDump, WordsOutsideTheImageAreReportedAndNotStored) {
  struct Case {
    const char* what;
    std::uint32_t page, offset;
    std::size_t outside;  // how many of the line's 64 words fall outside
  };
  // From 0x3F80 there is room for 0x80 / 4 = 32 words, so the other 32 are outside. From 0x3F02
  // the last word starts at 0x3FFE and would need two bytes past the end; it counts as outside
  // whole. The huge page number checks that the position does not wrap around 32 bits into the
  // image.
  const Case cases[] = {
      // clang-format off
      {"page below the image", 7, 0, 64},
      {"page below the image, near its end", 7, 0x3EFC, 64},
      {"page above the image", 18, 0, 64},
      {"last page, running off the end", 0x11, 0x3F80, 32},
      {"word straddling the end", 0x11, 0x3F02, 1},
      {"huge page number", 0xFFFFFFFF, 0x100, 64},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Converted got = Convert(PageLine(c.page) + WordLine(c.offset, Counting(0x01020304)));
    ASSERT_EQ(got.outside.size(), c.outside);
    // A report carries the offset of the line, not of the word, so all reports from one line are
    // alike.
    for (const auto& [page, offset] : got.outside) {
      EXPECT_EQ(page, c.page);
      EXPECT_EQ(offset, c.offset);
    }
    if (c.outside == 64) ExpectErasedOutside(got.image, 0, 0);
  }
}

TEST(SyscfgDump, MissingFieldsKeepTheirLastValue) {
  // Before any "{" line the page is 8. A short line repeats its last word; a
  // bare "<" line reuses the offset and the word on the page now given.
  const Converted got = Convert(WordLine(0x40, {0xAABBCCDD, 0x12345678}) + PageLine(9) + "<\r\n");
  EXPECT_TRUE(got.outside.empty());
  EXPECT_EQ(WordAt(got.image, 0x40), 0xAABBCCDDu);
  for (std::uint32_t k = 1; k < 64; ++k) ASSERT_EQ(WordAt(got.image, 0x40 + 4 * k), 0x12345678u) << k;
  for (std::uint32_t k = 0; k < 64; ++k) ASSERT_EQ(WordAt(got.image, 0x4040 + 4 * k), 0x12345678u) << k;
  std::vector<std::uint8_t> rest = got.image;
  // Wipes the 256 bytes of the page 8 line, already checked, so that one range is enough for the
  // rest.
  std::fill(rest.begin() + 0x40, rest.begin() + 0x140, 0xFF);
  ExpectErasedOutside(rest, 0x4040, 0x4140);
}

TEST(SyscfgDump, OtherLinesAndCarriageReturnsAreIgnored) {
  // Carriage returns anywhere in a line are removed before columns count.
  const std::string text =
      "d ee 1\r\n" + PageLine(9) + "random text <00000000: 11111111\n\n" + "<000\r00010: 22\r222222\r\n";
  const Converted got = Convert(text);
  // Without its carriage returns the last line reads "<00000010: 22222222", on page 9: 0x4000 +
  // 0x10. The "<" in the middle of the other line starts no record.
  for (std::uint32_t k = 0; k < 64; ++k) ASSERT_EQ(WordAt(got.image, 0x4010 + 4 * k), 0x22222222u) << k;
  ExpectErasedOutside(got.image, 0x4010, 0x4110);
}

TEST(SyscfgDump, TheRestOfAnOverlongLineIsDropped) {
  // 1023 characters are kept; a record hidden after them is not read.
  std::string line = "<00000000: AABBCCDD";
  line.resize(DumpLineSplitter::kMaxLine, ' ');
  line += WordLine(0x100, Counting(0x55550000));
  // Puts the filler in front of the closing "\r\n", so the line stays one line, far over the
  // limit.
  line.insert(line.size() - 2, 5000, '7');
  const Converted got = Convert(line + WordLine(0x200, {0x77777777}));
  for (std::uint32_t k = 0; k < 64; ++k) ASSERT_EQ(WordAt(got.image, 4 * k), 0xAABBCCDDu) << k;
  for (std::uint32_t k = 0; k < 64; ++k) ASSERT_EQ(WordAt(got.image, 0x200 + 4 * k), 0x77777777u) << k;
  ExpectErasedOutside(got.image, 0, 0x300);
  // The hidden record would have landed at 0x100, between the two lines that are read.
  for (std::size_t i = 0x100; i < 0x200; ++i) ASSERT_EQ(got.image[i], 0xFF) << i;
}

TEST(SyscfgDump, ChunkBoundariesDoNotMatter) {
  const std::string text = PageLine(10) + WordLine(0x20, Counting(0xC0DE0000)) + WordLine(0x300, {1, 2, 3});
  const Converted whole = Convert(text);
  // Chunks of one character split the text at every possible place, inside numbers and between
  // "\r" and "\n" as well.
  for (std::size_t chunk : {1u, 7u, 64u}) {
    SyscfgDumpConverter converter([](std::uint32_t, std::uint32_t) {});
    for (std::size_t at = 0; at < text.size(); at += chunk) converter.Feed(std::string_view(text).substr(at, chunk));
    converter.Finish();
    EXPECT_TRUE(converter.image() == whole.image) << "chunks of " << chunk;
  }
}

TEST(SyscfgDump, ALastLineWithoutLineFeedCounts) {
  std::string text = WordLine(0, {0x0BADF00D});
  text.resize(text.size() - 2);
  // The only word given is repeated to the end of the line, so the 64th, at 63 * 4 = 252, holds it
  // too.
  EXPECT_EQ(WordAt(Convert(text).image, 252), 0x0BADF00Du);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(ReadSyscfgCommand, ConvertsTheTextFileAndReportsStrayWords) {
  ScopedTempDir dir;
  {
    // The inner block closes the stream, so the text is on disk before the command opens it by the
    // same relative name.
    std::ofstream text("zzz_08.txt", std::ios::binary);
    text << "console banner\r\n"
         << PageLine(8) << WordLine(0, Counting(0x100)) << PageLine(7) << WordLine(0x3EFC, {0xDEADBEEF});
  }
  RecordingHost host;
  InstallHost(&host);
  RunReadSyscfg();
  // Taken out before the checks, so that a failed ASSERT cannot leave a pointer to the local host
  // installed.
  InstallHost(nullptr);

  const std::vector<std::string> messages = host.messages();
  // One message for each of the 64 words of the page 7 line: a short line is filled up before its
  // words are placed.
  ASSERT_EQ(messages.size(), 64u);
  for (const std::string& m : messages) EXPECT_EQ(m, "pos1:00000007 pos2:00003efc");
  const std::vector<std::uint8_t> image = ReadBytes("zzz_08.bin");
  ASSERT_EQ(image.size(), kSyscfgImageSize);
  EXPECT_EQ(WordAt(image, 0), 0x100u);
  // The last word of the page 8 line: 0x100 + 63 = 0x13F.
  EXPECT_EQ(WordAt(image, 252), 0x13Fu);
  ExpectErasedOutside(image, 0, 256);
}

TEST(ReadSyscfgCommand, WithoutTheTextFileSaysSoAndWritesNothing) {
  ScopedTempDir dir;
  RecordingHost host;
  InstallHost(&host);
  RunReadSyscfg();
  InstallHost(nullptr);
  EXPECT_EQ(host.messages(), std::vector<std::string>{"Can't open zzz_08.txt!"});
  EXPECT_FALSE(std::filesystem::exists("zzz_08.bin"));
}

// Returns the number of bytes written. Zero stands both for an empty buffer and for a file that
// cannot be opened, so a caller has to compare the result with the size it passed.
TEST(WriteWholeFile, CreatesOrTruncatesAndCountsTheBytes) {
  ScopedTempDir dir;
  const std::vector<std::uint8_t> longer(100, 0x11), shorter{1, 2, 3};
  EXPECT_EQ(WriteWholeFile("out.bin", longer), 100u);
  EXPECT_EQ(WriteWholeFile("out.bin", shorter), 3u);
  EXPECT_EQ(ReadBytes("out.bin"), shorter);
  EXPECT_EQ(WriteWholeFile("out.bin", {}), 0u);
  EXPECT_TRUE(ReadBytes("out.bin").empty());
  EXPECT_EQ(WriteWholeFile("no-such-dir/out.bin", shorter), 0u);
}

}  // namespace
