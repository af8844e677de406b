#include "gui/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gui/ascii_font.h"
#include "gui/hanzi.h"
#include "gui_assets/gallery_texts.h"
#include "gui_fixture.h"
#include "tools/asset_gen/font_source.h"

namespace {

// GBK of characters the sample texts print: 电 at sizes 5, 12 and 19, 设 at 5 and 12,
// ▲ at 5 only.
constexpr char kDian[] = "\xB5\xE7";
constexpr char kShe[] = "\xC9\xE8";
constexpr char kTriangle[] = "\xA1\xF8";
// 齐 is printed by no text, so the index does not hold it.
constexpr char kMissing[] = "\xC6\xEB";

class Text : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Attach(480, 320);
    GuiDrawState.ForeColor = 0xFFFF;
    GuiDrawState.BackColor = 0x001F;
  }
  int CountInk(int x, int y, int w, int h) const {
    int n = 0;
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) n += Rgb(x + c, y + r) == 0xFFFF;
    return n;
  }
};

// Every glyph the library draws matches the committed source it was made
// from: this pins both the generator's packing and the drawing's bit order.
TEST_F(Text, EveryAsciiGlyphIsDrawnAsItsSourceShowsIt) {
  const std::filesystem::path folder = std::filesystem::path(KORVANTIS_SOURCE_DIR) / "resources/screen/fonts";
  struct Case {
    const char* file;
    int font_id;
  };
  for (const Case& c : {Case{"font_6x12.font", 0}, Case{"font_8x16.font", 2}, Case{"font_10x20.font", 4},
                        Case{"font_12x24.font", 5}, Case{"font_16x24.font", 6}, Case{"font_24x28.font", 8}}) {
    Diagnostics diagnostics;
    const auto source = ReadSourceFile((folder / c.file).string(), c.file);
    ASSERT_TRUE(source) << c.file;
    const auto font = ParseFontSource(*source, diagnostics);
    ASSERT_TRUE(font) << c.file;
    GuiDrawState.FontId = static_cast<std::uint8_t>(c.font_id);
    for (std::uint8_t ch : font->chars) {
      if ((c.font_id == 6 || c.font_id == 8) && (ch == '.' || ch == ' ')) continue;  // drawn specially
      lcd_->Clear();
      const char text[2] = {static_cast<char>(ch), 0};
      GuiDrawString(10, 10, text);
      const auto& rows = font->glyphs.at(ch);
      for (int y = 0; y < font->height; ++y)
        for (int x = 0; x < font->width; ++x) {
          ASSERT_EQ(Rgb(10 + x, 10 + y), rows[y][x] == '#' ? 0xFFFF : 0x001F)
              << c.file << " '" << ch << "' at " << x << "," << y;
        }
      ASSERT_EQ(CountDrawn(), font->width * font->height) << c.file << " '" << ch << "'";
    }
  }
}

TEST_F(Text, PenAdvancesAndNarrowDots) {
  struct Case {
    int font_id;
    const char* text;
    int last_glyph_x;  // where the last glyph's window opened
  };
  const Case cases[] = {
      // clang-format off
      {0, "12.5", 16},   // 6 + 6 + 4
      {4, "1.5", 18},    // 10 + 8
      {5, "1.5", 20},    // 12 + 8
      {2, "1.5", 16},
      {6, "1.5", 24},    // 16 + 8
      {8, "3.3V", 56},   // 24 + 8 + 24
      // clang-format on
  };
  for (const Case& c : cases) {
    lcd_->Clear();
    GuiDrawState.FontId = static_cast<std::uint8_t>(c.font_id);
    GuiDrawString(0, 0, c.text);
    EXPECT_EQ(LcdTarget.window_x0, c.last_glyph_x) << c.font_id << " " << c.text;
  }
  // The narrow dot is still drawn as a whole cell.
  lcd_->Clear();
  GuiDrawState.FontId = 0;
  GuiDrawString(0, 0, "1.");
  EXPECT_EQ(CountDrawn(), 2 * 6 * 12);
}

TEST_F(Text, LargeFontsDrawTheDecimalDot) {
  GuiDrawState.FontId = 6;
  GuiDrawString(0, 0, ".");
  EXPECT_EQ(CountDrawn(), 8 * 24);
  EXPECT_EQ(CountInk(0, 10, 8, 8), 24);  // the 8 x 8 dot at y + 10
  EXPECT_EQ(CountInk(0, 0, 8, 10), 0);

  lcd_->Clear();
  GuiDrawState.FontId = 8;
  GuiDrawString(0, 0, ". ");
  EXPECT_EQ(CountInk(0, 19, 8, 8), 24);  // dot at y + 19 below 8 x 20 of paper
  EXPECT_EQ(Rgb(0, 0), 0x001F);
  EXPECT_EQ(Rgb(8 + 23, 27), 0x001F);  // the space's 24 x 28 paper
}

TEST_F(Text, TwentyFourByTwentyEightFontEndsAtACharacterItLacks) {
  GuiDrawState.FontId = 8;
  GuiDrawString(0, 0, "3-3");
  EXPECT_EQ(CountDrawn(), 24 * 28);
  lcd_->Clear();
  GuiDrawString(0, 0, "3a3");
  EXPECT_EQ(CountDrawn(), 24 * 28);
}

TEST_F(Text, RightEdgeStopRules) {
  struct Case {
    int font_id;
    int last_glyph_x;  // of a long line from x 0 on the 480-pixel screen
  };
  // 0 stops once the pen passes width - 6, 4 and 5 width - 12, the others at width.
  for (const Case& c : {Case{0, 474}, Case{2, 472}, Case{4, 460}, Case{5, 468}, Case{6, 464}, Case{8, 456}}) {
    lcd_->Clear();
    GuiDrawState.FontId = static_cast<std::uint8_t>(c.font_id);
    GuiDrawString(0, 0, std::string(100, '8').c_str());
    EXPECT_EQ(LcdTarget.window_x0, c.last_glyph_x) << c.font_id;
  }
  // A glyph that starts on the screen but runs off it is cut by the surface.
  lcd_->Clear();
  GuiDrawState.FontId = 2;
  GuiDrawString(476, 0, "88");
  EXPECT_EQ(LcdTarget.window_x0, 476);
  EXPECT_EQ(CountDrawn(), 4 * 16);
}

TEST_F(Text, CarriageReturnStartsALineBelowAtTheStartingX) {
  struct Case {
    int font_id;
    int hanzi_size;
    int line_height;
  };
  for (const Case& c :
       {Case{5, 0, 24}, Case{0, 14, 24}, Case{4, 0, 20}, Case{2, 10, 20}, Case{2, 5, 16}, Case{0, 20, 16}}) {
    GuiDrawState.FontId = static_cast<std::uint8_t>(c.font_id);
    GuiDrawState.HanziSize = static_cast<std::uint8_t>(c.hanzi_size);
    GuiDrawString(30, 40, "AB\rC");
    EXPECT_EQ(LcdTarget.window_x0, 30) << c.font_id << "/" << c.hanzi_size;
    EXPECT_EQ(LcdTarget.window_y0, 40 + c.line_height) << c.font_id << "/" << c.hanzi_size;
  }
}

TEST_F(Text, FindHanziNeedsTheExactSizeCode) {
  auto find = [](const char* gbk, int size) {
    return GuiFindHanzi(static_cast<std::uint8_t>(gbk[0]), static_cast<std::uint8_t>(gbk[1]),
                        static_cast<std::uint16_t>(size));
  };
  EXPECT_NE(find(kDian, 5), nullptr);
  EXPECT_NE(find(kDian, 19), nullptr);
  EXPECT_NE(find(kShe, 12), nullptr);
  EXPECT_NE(find(kDian, 5), find(kDian, 19));
  EXPECT_EQ(find(kDian, 8), nullptr);  // same glyph size as 5, but not its code
  EXPECT_NE(find(kDian, 12), find(kDian, 5));
  EXPECT_NE(find(kTriangle, 5), nullptr);
  EXPECT_EQ(find(kTriangle, 12), nullptr);
  EXPECT_EQ(find(kMissing, 5), nullptr);
}

TEST_F(Text, ChineseGlyphsAreDrawnFromTheIndex) {
  GuiDrawState.FontId = 2;
  GuiDrawState.HanziSize = 5;
  GuiDrawString(0, 0, (std::string("A") + kDian + "B").c_str());
  const std::uint8_t* glyph = GuiFindHanzi(0xB5, 0xE7, 5);
  ASSERT_NE(glyph, nullptr);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool ink = (glyph[y * 2 + x / 8] >> (7 - x % 8)) & 1;
      ASSERT_EQ(Rgb(8 + x, y), ink ? 0xFFFF : 0x001F) << x << "," << y;
    }
  EXPECT_EQ(LcdTarget.window_x0, 24);  // B after the 16-pixel glyph
  EXPECT_GT(CountInk(8, 0, 16, 16), 20);
}

TEST_F(Text, MissingChineseLeavesAPaperSquareAndTheTextGoesOn) {
  GuiDrawState.FontId = 2;
  for (int size : {5, 8}) {
    lcd_->Clear();
    GuiDrawState.HanziSize = static_cast<std::uint8_t>(size);
    GuiDrawString(0, 0, (std::string(size == 5 ? kMissing : kDian) + "B").c_str());
    EXPECT_EQ(CountInk(0, 0, 16, 16), 0) << size;
    EXPECT_EQ(Rgb(15, 15), 0x001F) << size;
    EXPECT_EQ(LcdTarget.window_x0, 16) << size;
  }
  // Sizes 17 and 18 have no glyphs at all: blank squares of 32 and 40.
  lcd_->Clear();
  GuiDrawState.HanziSize = 18;
  GuiDrawString(0, 0, (std::string(kDian) + "B").c_str());
  EXPECT_EQ(LcdTarget.window_x0, 40);
}

TEST_F(Text, ChineseStopsAtTheEdgeAndIsSkippedFromSize20) {
  GuiDrawState.FontId = 2;
  GuiDrawState.HanziSize = 19;
  GuiDrawString(440, 0, kDian);  // 440 + 48 > 480
  EXPECT_EQ(CountDrawn(), 0);
  GuiDrawString(432, 0, kDian);
  EXPECT_EQ(CountDrawn(), 48 * 48);

  lcd_->Clear();
  GuiDrawState.HanziSize = 20;
  GuiDrawString(0, 0, (std::string("A") + kDian + "B").c_str());
  EXPECT_EQ(LcdTarget.window_x0, 8);  // the pair neither drew nor moved the pen
  EXPECT_EQ(CountDrawn(), 2 * 8 * 16);
}

TEST_F(Text, HostileBytesNeverReachPastTheText) {
  GuiDrawState.FontId = 2;
  GuiDrawState.HanziSize = 5;
  // A lead byte with no trail ends the drawing; bytes outside every table are skipped.
  const std::string cases[] = {"A\xB5", "\xF7",
                               "\x7F\x80\xA0\xF8\xFF"
                               "A",
                               std::string(5000, '\xB5')};
  for (const std::string& text : cases) {
    lcd_->Clear();
    GuiDrawString(0, 0, text.c_str());
    GuiDrawStringTransparent(0, 20, text.c_str());
  }
  lcd_->Clear();
  GuiDrawString(0, 0,
                "\x7F\x80\xA0\xF8\xFF"
                "A");
  EXPECT_EQ(CountDrawn(), 8 * 16);
  EXPECT_EQ(LcdTarget.window_x0, 0);
}

TEST_F(Text, TransparentDrawsOnlyInk) {
  GuiDrawState.FontId = 2;
  GuiDrawStringTransparent(0, 0, "A");
  const int ink = CountInk(0, 0, 8, 16);
  EXPECT_GT(ink, 0);
  EXPECT_EQ(CountDrawn(), ink);

  // The 12 x 24 font sits one pixel lower than when opaque.
  lcd_->Clear();
  GuiDrawState.FontId = 5;
  GuiDrawString(0, 0, "|");
  const auto opaque = Region(0, 0, 12, 24);
  lcd_->Clear();
  GuiDrawStringTransparent(0, 0, "|");
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(Rgb(x, y + 1) == 0xFFFF, opaque[y][x] == 0xFFFF) << x << "," << y;

  // 16 x 24 and 24 x 28 fall back to 8 x 16, so the dot is an ordinary glyph.
  for (int font_id : {6, 8}) {
    lcd_->Clear();
    GuiDrawState.FontId = 2;
    GuiDrawStringTransparent(0, 0, "1.5");
    const auto expected = Region(0, 0, 32, 24);
    lcd_->Clear();
    GuiDrawState.FontId = static_cast<std::uint8_t>(font_id);
    GuiDrawStringTransparent(0, 0, "1.5");
    EXPECT_EQ(Region(0, 0, 32, 24), expected) << font_id;
  }
}

TEST_F(Text, TransparentChineseCellsAndMissingGlyphs) {
  GuiDrawState.FontId = 2;
  GuiDrawState.HanziSize = 12;
  GuiDrawStringTransparent(0, 0, (std::string(kShe) + kMissing + "A").c_str());
  EXPECT_GT(CountInk(0, 0, 20, 20), 20);
  EXPECT_EQ(CountInk(20, 0, 20, 20), 0);  // missing: left untouched
  EXPECT_GT(CountInk(40, 0, 8, 16), 0);   // the pen still moved 20

  // A glyph made for 48 pixels is not squeezed into the 24-pixel cell.
  lcd_->Clear();
  GuiDrawState.HanziSize = 19;
  GuiDrawStringTransparent(0, 0, (std::string(kDian) + "A").c_str());
  EXPECT_EQ(CountInk(0, 0, 24, 24), 0);
  EXPECT_GT(CountInk(24, 0, 8, 16), 0);
}

TEST_F(Text, SampleTableIsStoredAsGbk) {
  EXPECT_STREQ(gallery_texts::kTexts[gallery_texts::kTitleEn], "Korvantis screen gallery");
  const std::string big = gallery_texts::kTexts[gallery_texts::kBigZh];
  EXPECT_EQ(big.substr(0, 2), kDian);
  GuiDrawState.HanziSize = 19;
  GuiDrawString(0, 0, big.c_str());
  EXPECT_EQ(CountDrawn(), 2 * 48 * 48);
  EXPECT_GT(CountInk(0, 0, 96, 48), 200);
}

}  // namespace
