#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/asset_gen/diagnostics.h"
#include "tools/asset_gen/gbk.h"
#include "tools/asset_gen/source_lines.h"

// An instrument's indexed text table, devices/<name>/*.texts (or
// resources/screen/texts/*.texts), written readable in UTF-8:
//
//   table voltaro_texts       C++ namespace of the generated table
//   hanzi 5 16                HanziSize values the texts below are printed
//                             with; every Chinese character must have a
//                             glyph in each of them
//   "Voltage"                 entry 0
//   kTitleZh "智能电源"        entry 1, also named: voltaro::kTitleZh
//
// An instrument's table gives each use its English and Chinese text on one
// line, and its name to the pair:
//
//   kTextVoltage "VOLTAGE" "电压"     entries 2 and 3, pair 1: the generated
//                                    voltaro::kTextVoltage is 1
//   "Current" "电流"                 pair 2, unnamed
//
// A table holds either pairs only or single texts only.
//
// Strings take the escapes \" \\ \r (the screens' line break) and \xHH.
// Lines starting with '#' are comments. The build stores the texts as GBK.
struct TextEntry {
  int line = 0;
  std::string name;  // empty when the entry has none
  std::vector<GbkChar> chars;
  std::vector<int> hanzi_sizes;
};

struct TextTable {
  std::string file;
  std::string name;
  std::vector<TextEntry> entries;
  bool pairs = false;
  std::vector<std::string> pair_names;  // one per pair, empty when unnamed
};

std::optional<TextTable> ParseTextTable(const SourceFile& source, Diagnostics& diagnostics);

// Reads a quoted string with its escapes starting at `text[pos]` (the
// opening quote); moves `pos` past the closing quote.
std::optional<std::string> ParseQuoted(const std::string& text, std::size_t& pos, std::string& error);
