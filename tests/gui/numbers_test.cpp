#include "gui/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/image_record.h"
#include "gui/tint.h"
#include "gui_assets/numbers_images.h"
#include "gui_fixture.h"

namespace {

class Numbers : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Attach(480, 320);
    GuiDrawState.BackColor = 0xFFFF;
  }
  // Column x of the glyph drawn last: where its window opened.
  static int LastX() { return LcdTarget.window_x0; }
};

// A strip whose columns all differ from their neighbours (and stay above
// every threshold), so the drawn columns tell which part of the strip was cut.
int ColumnValue(int column) { return 30 + column % 220; }

std::vector<std::uint8_t> ColumnStrip(int width, int height) {
  std::vector<std::uint8_t> v(static_cast<std::size_t>(width) * height);
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) v[r * width + c] = static_cast<std::uint8_t>(ColumnValue(c));
  return v;
}

TEST_F(Numbers, StripsCutGlyphsAtTheirLayoutOffsets) {
  using Draw = void (*)(std::uint16_t, std::uint16_t, const char*, const std::uint8_t*, std::uint16_t);
  struct Case {
    Draw draw;
    int strip_w, strip_h;
    const char* text;
    std::vector<std::pair<int, int>> glyphs;  // (strip offset, width) of each glyph in turn
  };
  const Case cases[] = {
      {GuiDrawNumStrip12, 168, 17, "7.5mA", {{84, 12}, {120, 8}, {60, 12}, {128, 8}, {136, 8}}},
      {GuiDrawNumStrip16, 240, 23, "1:2.W", {{16, 16}, {232, 8}, {32, 16}, {224, 8}, {208, 16}}},
      {GuiDrawNumStrip20, 280, 29, "9.0VC", {{180, 20}, {200, 12}, {0, 20}, {240, 12}, {266, 14}}},
      {GuiDrawNumStrip24, 336, 34, "3.mAW", {{72, 24}, {240, 16}, {256, 16}, {272, 16}, {304, 16}}},
      {GuiDrawNumStripUnit12, 220, 16, "H%:.C", {{168, 12}, {208, 12}, {188, 8}, {182, 8}, {196, 12}}},
  };
  for (const Case& c : cases) {
    const auto record = CoverageRecord(c.strip_w, c.strip_h, ColumnStrip(c.strip_w, c.strip_h));
    lcd_->Clear();
    c.draw(10, 20, c.text, record.data(), 0xFFFF);
    int pen = 10;
    for (auto [offset, width] : c.glyphs) {
      for (int i = 0; i < width; ++i) {
        ASSERT_EQ(Rgb(pen + i, 20), FullTint(ColumnValue(offset + i), 0xFFFF)) << c.text << " at " << pen + i;
        ASSERT_EQ(Rgb(pen + i, 20 + c.strip_h - 1), FullTint(ColumnValue(offset + i), 0xFFFF)) << c.text;
      }
      pen += width;
    }
    EXPECT_EQ(Rgb(pen, 20), kUntouched) << c.text;
  }
}

TEST_F(Numbers, StripBlanksAndThresholds) {
  std::vector<std::uint8_t> zeros(240 * 23, 0);
  const auto dark16 = CoverageRecord(240, 23, zeros);
  GuiDrawNumStrip16(0, 0, " 5", dark16.data(), 0xFFFF);
  EXPECT_EQ(Rgb(0, 0), 0x0000);  // the blank is black even on white paper
  EXPECT_EQ(Rgb(15, 22), 0x0000);
  EXPECT_EQ(Rgb(16, 0), 0x0000);  // no threshold: coverage 0 tints to black
  EXPECT_EQ(LastX(), 16);

  zeros.assign(168 * 17, 23);
  const auto faint12 = CoverageRecord(168, 17, zeros);
  lcd_->Clear();
  GuiDrawNumStrip12(0, 0, " 5", faint12.data(), 0xF800);
  EXPECT_EQ(Rgb(0, 0), 0xFFFF);   // the blank takes BackColor
  EXPECT_EQ(Rgb(12, 0), 0xFFFF);  // under 24 is paper
  EXPECT_EQ(CountDrawn(), 24 * 17);
}

TEST_F(Numbers, StripsSkipUnknownCharactersAndRejectNarrowRecords) {
  const auto strip = CoverageRecord(168, 17, ColumnStrip(168, 17));
  GuiDrawNumStrip12(0, 0, "1x-2", strip.data(), 0xFFFF);
  EXPECT_EQ(LastX(), 12);

  const auto narrow = CoverageRecord(160, 17, ColumnStrip(160, 17));
  lcd_->Clear();
  GuiDrawNumStrip12(0, 0, "12", narrow.data(), 0xFFFF);
  EXPECT_EQ(CountDrawn(), 0);

  // The unit strip reads rows by the record's own width.
  const auto wide = CoverageRecord(226, 16, ColumnStrip(226, 16));
  lcd_->Clear();
  GuiDrawNumStripUnit12(0, 0, "%", wide.data(), 0xFFFF);
  EXPECT_EQ(Rgb(0, 15), FullTint(ColumnValue(208), 0xFFFF));
}

TEST_F(Numbers, StripPairSharesPenStepsAcrossItsTwoPasses) {
  GuiDrawNumStrip24Pair(0, 0, "12.3V", 0xFFFF);
  EXPECT_EQ(LastX(), 24 + 24 + 16 + 24);  // the second pass drew the V last
  lcd_->Clear();
  GuiDrawNumStrip24Pair(0, 0, "789 0", 0xFFFF);
  EXPECT_EQ(LastX(), 48);         // 9 from the second strip, after the first pass's 0 at 96
  EXPECT_EQ(Rgb(72, 0), 0x0000);  // the blank is black
  EXPECT_EQ(CountDrawn(), 5 * 24 * 34);

  // What each pass draws is its own strip's picture.
  const UnpackedImage high(NumStrip24PairHigh, 1);
  ASSERT_TRUE(high.ok());
  lcd_->Clear();
  GuiDrawNumStrip24Pair(0, 0, "8", 0xFFFF);
  for (int y = 0; y < 34; ++y)
    for (int x = 0; x < 24; ++x) ASSERT_EQ(Rgb(x, y), FullTint(high.At(24 + x, y), 0xFFFF)) << x << "," << y;
}

TEST_F(Numbers, BigNumeralAdvancesAndPaper) {
  using Draw = void (*)(std::uint16_t, std::uint16_t, const char*, std::uint16_t);
  struct Case {
    Draw draw;
    const char* text;
    int last_x;
  };
  const Case cases[] = {
      {GuiDrawBigNum45, "12.3V", 40 + 40 + 12 + 40},
      {GuiDrawBigNum45, "1A2W", 40 + 24 + 40},
      {GuiDrawBigNum36, "1.2W", 32 + 12 + 32},
      {GuiDrawBigNum43, "1.2", 32 + 8},
      {GuiDrawBigNum59, "1.2C", 52 + 16 + 52},
      {GuiDrawBigNum59, "1xy2", 52},  // unknown characters do not move the pen
  };
  for (const Case& c : cases) {
    lcd_->Clear();
    c.draw(0, 0, c.text, 0xFFFF);
    EXPECT_EQ(LastX(), c.last_x) << c.text;
  }
}

TEST_F(Numbers, BigNumeralDotsAndDegreesClearTheirCells) {
  GuiDrawState.BackColor = 0x001F;
  GuiDrawBigNum45(0, 0, ".", 0xFFFF);
  EXPECT_EQ(LcdTarget.window_y0, 33);  // the 12 x 12 dot after a 12 x 45 clear
  EXPECT_EQ(Rgb(0, 0), 0x001F);
  EXPECT_EQ(Rgb(11, 44), 0x001F);
  EXPECT_EQ(CountDrawn(), 12 * 45);

  lcd_->Clear();
  GuiDrawBigNum43(0, 0, ".", 0xFFFF);
  EXPECT_EQ(LcdTarget.window_y0, 35);
  EXPECT_EQ(CountDrawn(), 8 * 43);

  lcd_->Clear();
  GuiDrawBigNum36(0, 0, "C", 0xFFFF);
  EXPECT_EQ(LcdTarget.window_y0, 23);  // the paper under the 20 x 23 glyph comes last
  EXPECT_EQ(CountDrawn(), 20 * 36);

  lcd_->Clear();
  GuiDrawBigNum45(0, 0, " C", 0xFFFF);
  EXPECT_EQ(CountDrawn(), 40 * 45 + 20 * 45);
  EXPECT_EQ(Rgb(0, 0), 0x001F);
}

TEST_F(Numbers, BigNumeralsUseTheirThresholdColourAndPaper) {
  const UnpackedImage eight(BigNum59Digit8, 1);
  ASSERT_TRUE(eight.ok());
  // One after another on the same thread, so that each call must draw its
  // own colour and paper, not those of the call before.
  struct Case {
    std::uint16_t back, color;
  };
  for (const Case& c : {Case{0x001F, 0xF800}, Case{0x001F, 0x07E0}, Case{0xFFE0, 0x07E0}}) {
    GuiDrawState.BackColor = c.back;
    GuiDrawBigNum59(0, 0, "8", c.color);
    int ink = 0;
    for (int y = 0; y < 59; ++y)
      for (int x = 0; x < 52; ++x) {
        const int v = eight.At(x, y);
        ASSERT_EQ(Rgb(x, y), v < 16 ? c.back : FullTint(v, c.color)) << x << "," << y << " colour " << c.color;
        ink += v >= 16;
      }
    EXPECT_GT(ink, 300);
  }
}

TEST(NumberFormat, Formatters) {
  struct Case {
    void (*format)(std::span<char>, std::uint32_t, const char*);
    std::uint32_t milli;
    const char* unit;
    const char* expected;
  };
  const Case cases[] = {
      {GuiFormatMilli3, 12345, "V", "12.3V"},    {GuiFormatMilli3, 5000, nullptr, "5.00"},
      {GuiFormatMilli3, 123456, nullptr, "123"}, {GuiFormatMilli3, 0, "A", "0.00A"},
      {GuiFormatMilli4, 1500, "A", "1.500A"},    {GuiFormatMilli4, 25000, "W", "25.00W"},
      {GuiFormatMilli4, 100000, "", "100.0"},
  };
  for (const Case& c : cases) {
    char text[16];
    c.format(std::span<char>(text), c.milli, c.unit);
    EXPECT_STREQ(text, c.expected) << c.milli;
  }
  char hms[16];
  GuiFormatHms(hms, 3725);
  EXPECT_STREQ(hms, " 1:02:05");
  GuiFormatHms(hms, 360000);
  EXPECT_STREQ(hms, "99:00:00");
  GuiFormatHms(hms, 359999);
  EXPECT_STREQ(hms, "99:59:59");
}

TEST(NumberFormat, ShortBuffersAreCutAndTerminated) {
  char small[4] = {'x', 'x', 'x', 'x'};
  GuiFormatMilli4(small, 4294967295u, "mA");
  EXPECT_STREQ(small, "429");
  GuiFormatHms(small, 3725);
  EXPECT_STREQ(small, " 1:");
  GuiFormatMilli3(std::span<char>(small, 0), 1, "V");  // nothing to write into
  EXPECT_STREQ(small, " 1:");
}

}  // namespace
