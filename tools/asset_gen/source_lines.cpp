/*
 * Supplies the shared text handling of the line-based asset formats. ReadSourceFile loads a file
 * into lines; the format parsers then drop blank and comment lines, split the others into words
 * and check those as numbers or names.
 */
#include "tools/asset_gen/source_lines.h"

#include <charconv>
#include <fstream>

std::optional<SourceFile> ReadSourceFile(const std::string& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  SourceFile file{name, {}};
  std::string line;
  while (std::getline(in, line)) {
    // The file is opened in binary, so a CRLF line end leaves its '\r' here on every platform.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    file.lines.push_back(line);
  }
  return file;
}

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Trailing blanks leave start at the end of the line, and no empty word is added for them.
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

bool IsBlankOrComment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

std::optional<long> ParseNumber(std::string_view word) {
  int base = 10;
  // A bare "0x" is too short for this branch; it is read as decimal, stops at the 'x' and is
  // refused below.
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    word.remove_prefix(2);
    base = 16;
  }
  long value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  // Requires the whole word to be used, so "12a" fails, as do an empty word and a value too big
  // for long. A leading minus is accepted; range checks are up to the caller.
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

bool IsIdentifier(std::string_view word) {
  if (word.empty() || (word[0] >= '0' && word[0] <= '9')) return false;
  for (char c : word) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}
