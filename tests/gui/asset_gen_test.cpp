/*
 * Checks the asset generator on sources built in memory, from parsing to the C++ text and packed
 * bytes it produces. Text tables are parsed into entries, CollectGlyphNeeds gathers the characters
 * and sizes they print, and BuildHanziIndex takes the matching glyphs from the glyph sets. Faults
 * are collected in a Diagnostics object, so the tests look for messages there as well as at the
 * returned value. Image lists, glyph and font sources and string literals are tested on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/asset_gen/asset_outputs.h"
#include "tools/asset_gen/cpp_writer.h"
#include "tools/asset_gen/font_source.h"
#include "tools/asset_gen/glyph_set.h"
#include "tools/asset_gen/hanzi_index.h"
#include "tools/asset_gen/image_manifest.h"
#include "tools/asset_gen/text_table.h"

namespace {

SourceFile Source(const std::string& name, std::vector<std::string> lines) { return {name, std::move(lines)}; }

std::string AllErrors(const Diagnostics& d) {
  std::string all;
  for (const std::string& e : d.errors()) all += e + "\n";
  return all;
}

TEST(TextTables, ReadableSourceBecomesGbk) {
  Diagnostics d;
  const auto table =
      ParseTextTable(Source("a.texts", {"# comment", "table demo_texts", "hanzi 5 16", "kTitle \"电压 1.5V\"",
                                        "\"a\\\"b\\\\c\\rd\\x41\"", "hanzi 12", "  kMenu   \"设置\"  "}),
                     d);
  ASSERT_TRUE(table) << AllErrors(d);
  EXPECT_EQ(table->name, "demo_texts");
  ASSERT_EQ(table->entries.size(), 3u);
  EXPECT_EQ(table->entries[0].name, "kTitle");
  // Each Chinese character becomes two GBK bytes and ASCII stays one byte each. The space after
  // \xB9 also ends the hex escape, which would otherwise take in the digit 1.
  EXPECT_EQ(GbkBytes(table->entries[0].chars), "\xB5\xE7\xD1\xB9 1.5V");
  // A hanzi line holds for the texts after it until the next one: the first two entries print at 5
  // and 16, the third at 12.
  EXPECT_EQ(table->entries[0].hanzi_sizes, (std::vector<int>{5, 16}));
  EXPECT_EQ(table->entries[0].line, 4);
  EXPECT_EQ(GbkBytes(table->entries[1].chars), "a\"b\\c\rdA");
  EXPECT_EQ(table->entries[2].hanzi_sizes, (std::vector<int>{12}));
  EXPECT_EQ(table->entries[2].name, "kMenu");
}

TEST(TextTables, PairsInterleaveAndNameTheirIds) {
  Diagnostics d;
  const auto table =
      ParseTextTable(Source("devices/x/x.texts", {"table x_texts", "hanzi 5", "kTextQuit \"Quit\" \"返回\"",
                                                  "\"Item\"  \"选项\"", "kTextSave \"Save\" \"保存\""}),
                     d);
  ASSERT_TRUE(table) << AllErrors(d);
  // Three pairs give six entries, English at the even places and Chinese at the odd ones. Entries
  // 2 and 3 are therefore the second pair, which has no name.
  ASSERT_EQ(table->entries.size(), 6u);
  EXPECT_EQ(GbkBytes(table->entries[2].chars), "Item");
  EXPECT_EQ(GbkBytes(table->entries[3].chars), "\xD1\xA1\xCF\xEE");
  EXPECT_EQ(table->entries[3].line, 4);
  EXPECT_EQ(table->pair_names, (std::vector<std::string>{"kTextQuit", "", "kTextSave"}));
  const std::string header = TextsHeader(*table);
  // An id is the number of the pair, not of the entry. The unnamed pair keeps number 1, so
  // kTextSave is 2 although its English text is entry 4.
  EXPECT_NE(header.find("enum TextId : int {\n  kTextQuit = 0,\n  kTextSave = 2,\n};"), std::string::npos) << header;
  EXPECT_NE(header.find("kCount = 6;"), std::string::npos) << header;
  EXPECT_NE(header.find("const char* Text(TextId id);"), std::string::npos) << header;
  const std::string cpp = TextsCpp(*table, "x_texts.h");
  EXPECT_NE(cpp.find("const char* x_texts::Text(TextId id) { return kit::PairedText(kTexts, id); }"), std::string::npos)
      << cpp;
}

TEST(TextTables, FaultsAreReportedWithTheirLine) {
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  };
  const Case cases[] = {
      {{"table t", "hanzi 8", "\"x\""}, "a.texts:2: Chinese text is printed with HanziSize 5, 12, 16 or 19"},
      {{"\"x\""}, "a.texts: a text table needs its table NAME line"},
      {{"table t", "\"open"}, "a.texts:2: the string has no closing quote"},
      {{"table t", "\"\\q\""}, "a.texts:2: unknown escape \\q"},
      {{"table t", "\"x\" extra"}, "a.texts:2: nothing may follow the text"},
      {{"table t", "two names \"x\""}, "a.texts:2: a text may have one C++ name"},
      {{"table t", "\"\xF0\x9F\x98\x80\""}, "has no GBK code"},
      {{"table t", "\"\xE4\xB8\x82\""}, "outside the GBK rows the screens can print"},  // GBK 8140
      {{"table t", "\"\xFF\""}, "not valid UTF-8"},
      {{"table t", "size 5"}, "a.texts:2: expected table NAME"},
      {{"table t", "kA \"x\" \"y\" \"z\""}, "a.texts:2: nothing may follow the texts"},
      {{"table t", "kA \"x\" \"y\"", "\"z\""}, "a.texts:3: a table holds either English and Chinese pairs"},
  };
  for (const Case& c : cases) {
    Diagnostics d;
    EXPECT_FALSE(ParseTextTable(Source("a.texts", c.lines), d)) << c.message;
    EXPECT_NE(AllErrors(d).find(c.message), std::string::npos) << AllErrors(d);
  }
}

// Makes a glyph set for a size code. The n-th character gets one dark pixel in column n of its top
// row, so a test can tell from a glyph's first byte which character was packed. There can be no
// more characters than the cell has columns.
GlyphSet SetOf(int code, std::vector<std::string> characters) {
  GlyphSet set;
  set.file = "hanzi_" + std::to_string(code) + ".glyphs";
  set.code = code;
  set.pixels = code == 5 ? 16 : (code == 12 ? 20 : (code == 16 ? 24 : 48));
  int n = 0;
  for (const std::string& c : characters) {
    std::vector<std::string> rows(set.pixels, std::string(set.pixels, '.'));
    rows[0][static_cast<std::size_t>(n++)] = '#';  // tell the glyphs apart
    set.glyphs[c] = rows;
  }
  return set;
}

TEST(ImageLists, AnInstrumentsPicturesAreDeclaredInItsNamespace) {
  Diagnostics d;
  const ImageManifest manifest =
      ParseImageManifest(Source("x.images", {"# pictures", "namespace x", "XIcon coverage8 icon.pgm"}), d);
  ASSERT_TRUE(d.errors().empty()) << AllErrors(d);
  EXPECT_EQ(manifest.name_space, "x");
  ASSERT_EQ(manifest.entries.size(), 1u);
  const std::vector<NamedRecord> records{{"XIcon", "1 x 1 coverage8", {1, 2}}};
  const std::string header = ImagesHeader(manifest.file, manifest.name_space, records);
  EXPECT_NE(header.find("namespace x {\n\nextern const std::uint8_t XIcon[2];"), std::string::npos) << header;
  const std::string cpp = ImagesCpp(manifest.file, manifest.name_space, "x_images.h", records);
  EXPECT_NE(cpp.find("const std::uint8_t x::XIcon[2] = {"), std::string::npos) << cpp;
  EXPECT_EQ(ImagesHeader("c.images", "", records).find("namespace"), std::string::npos)
      << "shared pictures stay global";

  for (const auto& lines :
       {std::vector<std::string>{"XIcon coverage8 icon.pgm", "namespace x"},
        std::vector<std::string>{"namespace x", "namespace y"}, std::vector<std::string>{"# pictures", "namespace"}}) {
    Diagnostics late;
    ParseImageManifest(Source("x.images", lines), late);
    EXPECT_NE(AllErrors(late).find("x.images:2: namespace NAME comes once, before the pictures"), std::string::npos)
        << AllErrors(late);
  }
}

TEST(GlyphIndex, HoldsExactlyWhatTheTextsPrint) {
  Diagnostics d;
  const auto table =
      ParseTextTable(Source("t.texts", {"table t", "hanzi 5", "\"设电\"", "\"电 A\"", "hanzi 12", "\"电\""}), d);
  ASSERT_TRUE(table);
  const auto index = BuildHanziIndex(CollectGlyphNeeds({*table}), {SetOf(5, {"电", "设", "源"}), SetOf(12, {"电"})}, d);
  ASSERT_TRUE(index) << AllErrors(d);
  // 电 B5E7 and 设 C9E8 at 5, then 电 at 12; 源 is printed by nothing.
  const std::vector<std::uint8_t> expected = {0xB5, 0xE7, 5,  0, 0,  0, 0xC9, 0xE8, 5, 0, 32, 0,
                                              0xB5, 0xE7, 12, 0, 64, 0, 0xFF, 0,    0, 0, 0,  0};
  EXPECT_EQ(index->entries, expected);
  // A row is packed into whole bytes: 16 pixels take 2, so a 16 x 16 glyph has 32 bytes, while 20
  // pixels take 3, so a 20 x 20 glyph has 60. That is why the entries above give the starts 0, 32
  // and 64. The character printed by two texts at size 5 is stored once.
  ASSERT_EQ(index->glyphs.size(), 32u + 32u + 60u);
  EXPECT_EQ(index->glyphs[0], 0x80);   // 电 marks its leftmost pixel, bit 7 of the first byte
  EXPECT_EQ(index->glyphs[32], 0x40);  // 设 the next one
}

TEST(GlyphIndex, AMissingGlyphFailsNamingCharacterSizeAndText) {
  Diagnostics d;
  const auto table = ParseTextTable(Source("devices/x/x.texts", {"table t", "hanzi 5 16", "\"电压\""}), d);
  ASSERT_TRUE(table);
  // The second character is there at size 5 but not at 16, so exactly one error is expected, with
  // the line of the text that prints it.
  EXPECT_FALSE(BuildHanziIndex(CollectGlyphNeeds({*table}), {SetOf(5, {"电", "压"}), SetOf(16, {"电"})}, d));
  const std::string errors = AllErrors(d);
  EXPECT_EQ(d.errors().size(), 1u) << errors;
  EXPECT_NE(errors.find("devices/x/x.texts:3: no 24x24 glyph for \"压\" (GBK D1B9) at HanziSize 16"), std::string::npos)
      << errors;

  Diagnostics none;
  // Here no set with code 16 is given at all, which is reported as a missing glyph file and not as
  // a missing character.
  EXPECT_FALSE(BuildHanziIndex(CollectGlyphNeeds({*table}), {SetOf(5, {"电", "压"})}, none));
  EXPECT_NE(AllErrors(none).find("no 24x24 glyph file (code 16)"), std::string::npos) << AllErrors(none);
}

TEST(GlyphSources, RowsMustFillTheCell) {
  std::vector<std::string> lines = {"code 5", "glyph 电"};
  for (int i = 0; i < 16; ++i) lines.push_back(std::string(16, i == 3 ? '#' : '.'));
  Diagnostics d;
  const auto set = ParseGlyphSet(Source("h.glyphs", lines), d);
  ASSERT_TRUE(set) << AllErrors(d);
  EXPECT_EQ(set->glyphs.at("电")[3], std::string(16, '#'));

  lines[5] = std::string(15, '.');
  Diagnostics bad;
  EXPECT_FALSE(ParseGlyphSet(Source("h.glyphs", lines), bad));
  EXPECT_NE(AllErrors(bad).find("h.glyphs:6: a glyph row is 16 cells"), std::string::npos) << AllErrors(bad);
}

TEST(FontSources, PackEachRowInTheFontsBitOrder) {
  std::vector<std::string> lines = {"font F",     "cell 10 2",  "bits lsb-first", "chars AB",   "glyph 0x41 A",
                                    "#........#", ".#........", "glyph 0x42",     "..........", "..#......."};
  Diagnostics d;
  auto font = ParseFontSource(Source("f.font", lines), d);
  ASSERT_TRUE(font) << AllErrors(d);
  // Ten pixels need two bytes a row, so a glyph of two rows takes four. With the lowest bit first,
  // the top row of A sets bit 0 of its first byte, 0x01, and its tenth pixel sets bit 1 of the
  // second, 0x02. With the highest bit first the same pixels give 0x80 and 0x40.
  EXPECT_EQ(font->Pack(), (std::vector<std::uint8_t>{0x01, 0x02, 0x02, 0x00, 0x00, 0x00, 0x04, 0x00}));
  font->msb_first = true;
  EXPECT_EQ(font->Pack(), (std::vector<std::uint8_t>{0x80, 0x40, 0x40, 0x00, 0x00, 0x00, 0x20, 0x00}));

  // Seven lines keep the four header lines and glyph A with its two rows. The chars line still
  // promises B.
  lines.resize(7);  // glyph B is gone
  Diagnostics missing;
  EXPECT_FALSE(ParseFontSource(Source("f.font", lines), missing));
  EXPECT_NE(AllErrors(missing).find("no glyph for the character 'B'"), std::string::npos) << AllErrors(missing);
}

TEST(CppWriter, StringLiteralsKeepEveryByte) {
  // An octal escape ends after three digits, so the 1 that follows \347 stays a character of its
  // own. A hex escape would run on into it, which is also why the input literal is split in two.
  EXPECT_EQ(CppStringLiteral("A\"\\\r\xB5\xE7"
                             "1"),
            "\"A\\\"\\\\\\015\\265\\3471\"");
}

}  // namespace
