// korvantis-asset-gen --root PROJECT --out DIR [--tables-only] SOURCE...
//                     [--glyph-needs TEXTS...]
//
// Run by the build: reads the committed asset sources (fonts, Chinese
// glyphs, text tables, picture lists, sprites) and writes the C++ tables of
// the screen graphics library into DIR/gui_assets/. Reads nothing else, so
// every machine makes the same bytes. Fails, naming the file and line, on
// any fault in a source, and when a text holds a character the glyph index
// lacks in a size the text is printed in.
//
// The library's run makes the fonts and the one glyph index for every text
// of every instrument: the text tables after --glyph-needs only add the
// glyphs they print. Each instrument's run (--tables-only) makes just its own
// text and picture tables, which build into the instrument's library.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/asset_gen/asset_outputs.h"
#include "tools/asset_gen/cpp_writer.h"
#include "tools/asset_gen/image_packer.h"

namespace fs = std::filesystem;

namespace {

struct Sources {
  bool tables_only = false;
  std::vector<TextTable> glyph_needs;  // text tables of other runs, read for their glyphs
  std::vector<FontSource> fonts;
  std::vector<GlyphSet> glyph_sets;
  std::vector<TextTable> texts;
  std::vector<ImageManifest> manifests;
  std::vector<SpriteTable> sprites;
};

std::string Relative(const fs::path& path, const fs::path& root) {
  return path.lexically_normal().lexically_relative(root.lexically_normal()).generic_string();
}

void ReadAll(const std::vector<fs::path>& paths, const fs::path& root, Sources& s, Diagnostics& d) {
  for (const fs::path& path : paths) {
    const std::string name = Relative(path, root);
    const auto source = ReadSourceFile(path.string(), name);
    if (!source) {
      d.Error(name, "cannot read the file");
      continue;
    }
    const std::string ext = path.extension().string();
    if (ext == ".font") {
      if (auto font = ParseFontSource(*source, d)) s.fonts.push_back(std::move(*font));
    } else if (ext == ".glyphs") {
      if (auto set = ParseGlyphSet(*source, d)) s.glyph_sets.push_back(std::move(*set));
    } else if (ext == ".texts") {
      if (auto table = ParseTextTable(*source, d)) s.texts.push_back(std::move(*table));
    } else if (ext == ".images") {
      s.manifests.push_back(ParseImageManifest(*source, d));
    } else if (ext == ".sprites") {
      if (auto table = ParseSpriteTable(*source, d)) s.sprites.push_back(std::move(*table));
    } else {
      d.Error(name, "not an asset source (.font, .glyphs, .texts, .images or .sprites)");
    }
  }
}

std::vector<NamedRecord> PackManifest(const ImageManifest& manifest, const fs::path& root, Diagnostics& d) {
  std::vector<NamedRecord> records;
  const fs::path folder = (root / manifest.file).parent_path();
  static const char* const kEncodings[] = {"coverage8", "coverage6", "color"};
  for (const ImageEntry& entry : manifest.entries) {
    PackedPicture picture;
    if (!LoadEntryPixels(manifest, entry, (folder / entry.file).string(), picture, d)) continue;
    auto bytes = PackImageRecord(picture.width, picture.height, picture.pixels);
    if (bytes.empty()) {
      d.Error(manifest.file, entry.line, entry.name + " packs to more than 65535 bytes");
      continue;
    }
    records.push_back({entry.name,
                       std::to_string(picture.width) + " x " + std::to_string(picture.height) + " " +
                           kEncodings[static_cast<int>(entry.encoding)],
                       std::move(bytes)});
  }
  return records;
}

// Every generated file by its name under gui_assets/.
std::map<std::string, std::string> Generate(const Sources& s, const fs::path& root, Diagnostics& d) {
  std::map<std::string, std::string> files;
  auto add = [&](const std::string& name, const std::string& owner, std::string content) {
    if (!files.emplace(name, std::move(content)).second) {
      d.Error(owner, "makes " + name + " too; give the file another name");
    }
  };
  if (!s.tables_only) {
    add("ascii_fonts.cpp", "fonts", FontTablesCpp(s.fonts));
    std::vector<std::string> glyph_files;
    for (const GlyphSet& set : s.glyph_sets) glyph_files.push_back(set.file);
    std::vector<TextTable> printed = s.texts;
    printed.insert(printed.end(), s.glyph_needs.begin(), s.glyph_needs.end());
    if (const auto index = BuildHanziIndex(CollectGlyphNeeds(printed), s.glyph_sets, d)) {
      add("hanzi_index.cpp", "glyphs", HanziIndexCpp(*index, glyph_files));
    }
  }
  for (const SpriteTable& table : s.sprites)
    add(fs::path(table.file).stem().string() + "_sprites.cpp", table.file, SpriteTableCpp(table));
  for (const ImageManifest& manifest : s.manifests) {
    const std::string stem = fs::path(manifest.file).stem().string() + "_images";
    const auto records = PackManifest(manifest, root, d);
    add(stem + ".h", manifest.file, ImagesHeader(manifest.file, manifest.name_space, records));
    add(stem + ".cpp", manifest.file, ImagesCpp(manifest.file, manifest.name_space, stem + ".h", records));
  }
  for (const TextTable& table : s.texts) {
    const std::string stem = fs::path(table.file).stem().string() + "_texts";
    add(stem + ".h", table.file, TextsHeader(table));
    add(stem + ".cpp", table.file, TextsCpp(table, stem + ".h"));
  }
  return files;
}

int Usage() {
  std::fprintf(stderr,
               "usage: korvantis-asset-gen --root PROJECT --out DIR [--tables-only] SOURCE... "
               "[--glyph-needs TEXTS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path root;
  fs::path out;
  std::vector<fs::path> inputs;
  std::vector<fs::path> glyph_needs;
  Sources sources;
  bool reading_needs = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--root" && i + 1 < argc) {
      root = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--tables-only") {
      sources.tables_only = true;
    } else if (arg == "--glyph-needs") {
      reading_needs = true;
    } else if (arg.rfind("--", 0) == 0) {
      return Usage();
    } else {
      (reading_needs ? glyph_needs : inputs).emplace_back(arg);
    }
  }
  if (root.empty() || out.empty()) return Usage();
  // The output follows the sources' names, never the order they came in.
  for (auto* list : {&inputs, &glyph_needs}) {
    std::sort(list->begin(), list->end(),
              [&](const fs::path& a, const fs::path& b) { return Relative(a, root) < Relative(b, root); });
  }

  Diagnostics diagnostics;
  ReadAll(inputs, root, sources, diagnostics);
  Sources needs;
  ReadAll(glyph_needs, root, needs, diagnostics);
  if (!needs.fonts.empty() || !needs.glyph_sets.empty() || !needs.manifests.empty() || !needs.sprites.empty()) {
    diagnostics.Error("--glyph-needs", "takes text tables only");
  }
  sources.glyph_needs = std::move(needs.texts);
  const auto files = Generate(sources, root, diagnostics);
  if (!diagnostics.ok()) {
    for (const std::string& e : diagnostics.errors()) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  for (const auto& [name, content] : files) {
    if (!WriteIfChanged((out / "gui_assets" / name).string(), content)) {
      std::fprintf(stderr, "korvantis-asset-gen: cannot write %s\n", (out / "gui_assets" / name).c_str());
      return 1;
    }
  }
  return 0;
}
