/*
 * Checks the BMP that a screenshot makes of the LCD surface, first as bytes in memory and then as
 * a file on disk. The tests attach a surface through the fixture, draw on it where the content
 * matters, and then either encode lcd_ directly or save it and look at the directory. The byte
 * tests read the result through the little-endian helpers. The file tests make their temporary
 * directory before anything touches the file, because the file name is relative.
 */
#include "runtime/lcd_screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/lcd_target.h"
#include "support/lcd_fixture.h"
#include "support/temp_dir.h"

namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // The top byte is widened before its shift: as a plain int, a byte of 0x80 or more moved up by
  // 24 would run into the sign bit.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Screenshot = LcdFixture;

TEST_F(Screenshot, HeaderFollowsTheTable) {
  Attach(240, 320);
  const auto bmp = EncodeScreenshotBmp(*lcd_);
  // This has to stop the test on failure, since the reads below index the vector without bounds
  // checks.
  ASSERT_EQ(bmp.size(), 54u + 240u * 320u * 4u);
  EXPECT_EQ(bmp[0], 0x42);
  EXPECT_EQ(bmp[1], 0x4D);
  struct Field {
    std::size_t offset;
    int size;
    std::uint32_t value;
  };
  // The height at offset 22 is positive, which in a BMP means that the rows are stored bottom up.
  const Field fields[] = {
      {2, 4, 54 + 240 * 320 * 4},
      {6, 2, 0},
      {8, 2, 0},
      {10, 4, 54},
      {14, 4, 40},
      {18, 4, 240},
      {22, 4, 320},
      {26, 2, 1},
      {28, 2, 32},
      {30, 4, 0},
      {34, 4, 240 * 320 * 4},
      {38, 4, 0},
      {42, 4, 0},
      {46, 4, 0},
      {50, 4, 0},
  };
  for (const Field& f : fields) {
    const std::uint32_t got = f.size == 2 ? U16(bmp, f.offset) : U32(bmp, f.offset);
    EXPECT_EQ(got, f.value) << "offset " << f.offset;
  }
}

TEST_F(Screenshot, RowsRunBottomUpWithColoursReducedToRgb565) {
  Attach(4, 3);
  LcdDrawPoint(0, 0, 0xFFFF);  // top-left
  LcdDrawPoint(3, 2, 0x0000);  // bottom-right
  LcdDrawPoint(1, 2, 0xF800);
  const auto bmp = EncodeScreenshotBmp(*lcd_);
  // Pixels follow the 54 header bytes, four bytes each and with no row padding: at a width of 4,
  // word(1, 0) starts at byte 58 and word(0, 2) at 54 + 32 = 86.
  auto word = [&](int x, int file_row) { return U32(bmp, 54 + static_cast<std::size_t>((file_row * 4 + x) * 4)); };
  // File row 0 is the surface's bottom row.
  EXPECT_EQ(word(3, 0), 0x00000000u);  // stored (7,3,7), saved (0,0,0)
  EXPECT_EQ(word(1, 0), 0x00F80000u);  // stored (255,3,7), saved (248,0,0)
  // 0xFFFF holds red 31, green 63 and blue 31; moved up with zeros below, they become 248, 252 and
  // 248.
  EXPECT_EQ(word(0, 2), 0x00F8FCF8u);  // white keeps only the RGB565 bits
  EXPECT_EQ(word(2, 1), 0x00C8C8C8u);  // never drawn: the key colour
  // Bytes in file order: blue, green, red, zero.
  EXPECT_EQ(bmp[54 + 4 * 1 + 2], 0xF8);
  EXPECT_EQ(bmp[54 + 4 * 1 + 3], 0x00);
}

TEST_F(Screenshot, SavedFileReplacesAnOldOneInTheWorkingDirectory) {
  ScopedTempDir dir;
  { std::ofstream(kScreenshotFileName) << "old content that is much longer than nothing"; }
  Attach(320, 240);
  LcdFillRect(0, 0, 320, 240, 0x07E0);
  LcdSaveScreenshot();
  const auto bytes = ReadFile(dir.path() / kScreenshotFileName);
  // 54 + 320 x 240 x 4, so nothing of the old content is left before or after the picture.
  EXPECT_EQ(bytes.size(), 307254u);
  EXPECT_EQ(bytes, EncodeScreenshotBmp(*lcd_));
}

TEST_F(Screenshot, FileThatCannotBeCreatedIsSkippedSilently) {
  ScopedTempDir dir;
  // A directory in the file's place cannot be opened for writing, even by root.
  std::filesystem::create_directory(kScreenshotFileName);
  Attach(8, 8);
  LcdSaveScreenshot();
  // The failed save must neither remove the directory nor leave a file inside it.
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / kScreenshotFileName));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / kScreenshotFileName));
}

}  // namespace
