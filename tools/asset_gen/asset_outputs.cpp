/*
 * Builds the text of the generated C++ files from parsed asset sources and returns it as strings,
 * leaving the writing to the caller. Fonts, the glyph index and sprites give a single .cpp that
 * includes a library header. Pictures and text tables give a header and a .cpp that includes it,
 * so the two functions of such a pair must agree on names, namespaces and array sizes. Entries
 * keep their order, because the generated numbers are positions in the tables.
 */
#include "tools/asset_gen/asset_outputs.h"

#include "tools/asset_gen/cpp_writer.h"

namespace {

// A const array at namespace scope is private to its file unless an extern declaration comes
// first, so a table used elsewhere needs its header included above this text.
std::string ByteArray(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  return "const std::uint8_t " + name + "[" + std::to_string(bytes.size()) + "] = {\n" + CppByteLines(bytes) + "};\n";
}

std::string Utf8Text(const TextEntry& entry) {
  std::string text;
  // A carriage return is spelled out as a backslash and an r, since a real one could break the
  // one-line comment this text goes into.
  for (const GbkChar& c : entry.chars) text += c.utf8 == "\r" ? "\\r" : c.utf8;
  return text;
}

}  // namespace

std::string FontTablesCpp(const std::vector<FontSource>& fonts) {
  std::string sources;
  for (const FontSource& font : fonts) sources += (sources.empty() ? "" : ", ") + font.file;
  std::string text = GeneratedBanner(sources) + "#include \"gui/font_tables.h\"\n";
  for (const FontSource& font : fonts) {
    text += "\n// " + font.file + ": " + std::to_string(font.chars.size()) + " glyphs of " +
            std::to_string(font.width) + " x " + std::to_string(font.height) + "\n";
    text += ByteArray(font.name, font.Pack());
  }
  return text;
}

std::string HanziIndexCpp(const HanziIndex& index, const std::vector<std::string>& sources) {
  std::string list;
  for (const std::string& s : sources) list += (list.empty() ? "" : ", ") + s;
  return GeneratedBanner(list) + "#include \"gui/hanzi.h\"\n\n" + ByteArray("GuiHanziIndex", index.entries) + "\n" +
         ByteArray("GuiHanziGlyphs", index.glyphs);
}

std::string SpriteTableCpp(const SpriteTable& table) {
  std::string text = GeneratedBanner(table.file) + "#include \"gui/ring_markers.h\"\n\nnamespace {\n";
  // Sprites get numbered names inside an unnamed namespace, so two generated sprite files can both
  // have a kSprite0 without clashing at link time. Only the pointer table below is meant to be
  // visible outside.
  for (std::size_t i = 0; i < table.sprites.size(); ++i) {
    text += ByteArray("kSprite" + std::to_string(i), table.sprites[i]);
  }
  text += "}  // namespace\n\nconst std::uint8_t* const " + table.name + "[" + std::to_string(table.sprites.size()) +
          "] = {\n";
  for (std::size_t i = 0; i < table.sprites.size(); ++i) text += "    kSprite" + std::to_string(i) + ",\n";
  return text + "};\n";
}

std::string ImagesHeader(const std::string& source, const std::string& name_space,
                         const std::vector<NamedRecord>& records) {
  std::string text = "#pragma once\n" + GeneratedBanner(source) + "\n#include <cstdint>\n\n";
  // An empty namespace name puts the arrays at global scope; ImagesCpp makes the same choice
  // through its prefix.
  if (!name_space.empty()) text += "namespace " + name_space + " {\n\n";
  for (const NamedRecord& r : records) {
    text += "extern const std::uint8_t " + r.name + "[" + std::to_string(r.bytes.size()) + "];  // " + r.what + "\n";
  }
  if (!name_space.empty()) text += "\n}  // namespace " + name_space + "\n";
  return text;
}

std::string ImagesCpp(const std::string& source, const std::string& name_space, const std::string& header,
                      const std::vector<NamedRecord>& records) {
  std::string text = GeneratedBanner(source) + "#include \"gui_assets/" + header + "\"\n";
  // The definitions use qualified names, such as ns::name, which compile only if the included
  // header has already declared them in that namespace.
  const std::string prefix = name_space.empty() ? "" : name_space + "::";
  for (const NamedRecord& r : records) text += "\n" + ByteArray(prefix + r.name, r.bytes);
  return text;
}

std::string TextsHeader(const TextTable& table) {
  std::string text = "#pragma once\n" + GeneratedBanner(table.file) + "\nnamespace " + table.name + " {\n\n";
  text += "inline constexpr int kCount = " + std::to_string(table.entries.size()) + ";\n";
  text += "// GBK byte strings, as the screens print them.\n";
  text += "extern const char* const kTexts[kCount];\n\n";
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    // An entry without a name gets no constant but still uses up its number: with entry 1 unnamed,
    // entries 0 and 2 keep the values 0 and 2 and still match kTexts.
    if (!table.entries[i].name.empty()) {
      text += "inline constexpr int " + table.entries[i].name + " = " + std::to_string(i) + ";\n";
    }
  }
  if (table.pairs) {
    text += "// Each use is a pair: entry 2 * id in English, 2 * id + 1 in Chinese.\n";
    text += "enum TextId : int {\n";
    for (std::size_t i = 0; i < table.pair_names.size(); ++i) {
      // Unnamed pairs leave gaps in the enum, which operator+ reaches: a use named at 4 with one
      // follower finds it at 5, that is, entries 10 and 11. The enum's fixed int type makes such
      // values without an enumerator valid.
      if (!table.pair_names[i].empty()) text += "  " + table.pair_names[i] + " = " + std::to_string(i) + ",\n";
    }
    text += "};\n\n";
    text += "// A use of several texts names its first; the others follow it.\n";
    text +=
        "constexpr TextId operator+(TextId id, int n) { return static_cast<TextId>(static_cast<int>(id) + n); }\n\n";
    text += "// A use's text in the instrument's language.\n";
    text += "const char* Text(TextId id);\n";
  }
  return text + "\n}  // namespace " + table.name + "\n";
}

std::string TextsCpp(const TextTable& table, const std::string& header) {
  std::string text = GeneratedBanner(table.file) + "#include \"gui_assets/" + header + "\"\n\n";
  if (table.pairs) text += "#include \"devices/common/paired_text.h\"\n\n";
  text += "const char* const " + table.name + "::kTexts[" + table.name + "::kCount] = {\n";
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    const TextEntry& entry = table.entries[i];
    // The literal holds the GBK bytes, while the comment behind it shows the same text in UTF-8
    // for the reader.
    text += "    " + CppStringLiteral(GbkBytes(entry.chars)) + ",  // " + std::to_string(i) + ": \"" + Utf8Text(entry) +
            "\"\n";
  }
  text += "};\n";
  // Must follow the same condition as TextsHeader, which declares Text and TextId only for paired
  // tables.
  if (table.pairs) {
    text += "\nconst char* " + table.name + "::Text(TextId id) { return kit::PairedText(kTexts, id); }\n";
  }
  return text;
}
