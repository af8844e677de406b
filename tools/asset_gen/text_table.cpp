/*
 * Parses text tables into entries of GBK characters. Each line is split at its first quote: the
 * words before it are a directive or a name, and the quoted part passes through ParseQuoted and
 * ToGbk. A hanzi line sets the sizes for the texts after it until the next one. Errors are
 * collected over the whole file, and any of them makes the result nullopt.
 */
#include "tools/asset_gen/text_table.h"

#include <algorithm>

#include "tools/asset_gen/hanzi_sizes.h"

namespace {

// The -1 for other characters lets the \x escape treat a wrong digit and a missing one alike.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseSizes(const std::vector<std::string>& words, std::vector<int>& sizes, std::string& error) {
  // A hanzi line replaces the earlier sizes instead of adding to them; with no numbers it leaves
  // the following texts without sizes.
  sizes.clear();
  for (std::size_t k = 1; k < words.size(); ++k) {
    const auto v = ParseNumber(words[k]);
    if (!v || !IsGlyphSizeCode(static_cast<int>(*v))) {
      error = "Chinese text is printed with HanziSize " + GlyphSizeCodeList() + ", not " + words[k];
      return false;
    }
    sizes.push_back(static_cast<int>(*v));
  }
  return true;
}

}  // namespace

// Expects pos on the opening quote and, on success, leaves it just past the closing one, so the
// caller can look for a second text from there.
std::optional<std::string> ParseQuoted(const std::string& text, std::size_t& pos, std::string& error) {
  std::string value;
  for (++pos; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '"') {
      ++pos;
      return value;
    }
    if (c != '\\') {
      value += c;
      continue;
    }
    // A backslash at the very end of the line leaves the loop and is reported as a missing closing
    // quote.
    if (++pos >= text.size()) break;
    switch (text[pos]) {
      case '"': value += '"'; break;
      case '\\': value += '\\'; break;
      case 'r': value += '\r'; break;
      case 'x': {
        const int hi = pos + 1 < text.size() ? HexDigit(text[pos + 1]) : -1;
        const int lo = pos + 2 < text.size() ? HexDigit(text[pos + 2]) : -1;
        if (hi < 0 || lo < 0) {
          error = "\\x needs two hex digits";
          return std::nullopt;
        }
        // For \x41 the digits 4 and 1 give 65. pos stands on the 'x', so adding 2 puts it on the
        // last digit and the loop's ++pos moves on.
        value += static_cast<char>(hi * 16 + lo);
        pos += 2;
        break;
      }
      default: error = std::string("unknown escape \\") + text[pos]; return std::nullopt;
    }
  }
  error = "the string has no closing quote";
  return std::nullopt;
}

std::optional<TextTable> ParseTextTable(const SourceFile& source, Diagnostics& diagnostics) {
  TextTable table{source.name, {}, {}, false, {}};
  const std::size_t errors_before = diagnostics.errors().size();
  std::vector<int> sizes;
  for (std::size_t i = 0; i < source.lines.size(); ++i) {
    const std::string& text = source.lines[i];
    if (IsBlankOrComment(text)) continue;
    const int line = static_cast<int>(i + 1);
    auto error = [&](const std::string& message) { diagnostics.Error(source.name, line, message); };
    const std::size_t quote = text.find('"');
    // Only the part before the quote is split, so blanks inside a text do not count as word
    // breaks. A line without a quote has at least one word here, because blank lines were skipped.
    const std::vector<std::string> words = SplitWords(text.substr(0, quote == std::string::npos ? text.size() : quote));

    if (quote == std::string::npos) {
      std::string why;
      if (words[0] == "table" && words.size() == 2 && IsIdentifier(words[1])) {
        table.name = words[1];
      } else if (words[0] == "hanzi") {
        if (!ParseSizes(words, sizes, why)) error(why);
      } else {
        error("expected table NAME, hanzi SIZE..., or a quoted text");
      }
      continue;
    }

    TextEntry entry;
    entry.line = line;
    entry.hanzi_sizes = sizes;
    if (words.size() > 1 || (words.size() == 1 && !IsIdentifier(words[0]))) {
      error("a text may have one C++ name before it");
      continue;
    }
    const std::string name = words.empty() ? std::string() : words[0];
    std::size_t pos = quote;
    std::vector<std::vector<GbkChar>> texts;
    std::string why;
    // Stops after two texts; a third leaves pos short of the end and is caught by the check for
    // trailing content.
    while (why.empty() && pos < text.size() && text[pos] == '"' && texts.size() < 2) {
      const auto utf8 = ParseQuoted(text, pos, why);
      if (!utf8) break;
      const auto chars = ToGbk(*utf8, why);
      if (!chars) break;
      texts.push_back(*chars);
      // When nothing but blanks follows, the search returns npos, which min turns into the end of
      // the line.
      pos = std::min(text.size(), text.find_first_not_of(" \t", pos));
    }
    if (!why.empty()) {
      error(why);
      continue;
    }
    if (pos < text.size()) {
      error("nothing may follow the texts on their line");
      continue;
    }
    const bool pair = texts.size() == 2;
    // The first stored text line settles whether the table holds pairs; later lines must match it.
    if (!table.entries.empty() && pair != table.pairs) {
      error("a table holds either English and Chinese pairs or single texts, not both");
      continue;
    }
    table.pairs = pair;
    // One name is stored per pair, even an empty one, so pair_names[n] belongs to entries 2n and
    // 2n + 1. The entries of a pair carry no name themselves.
    if (pair) table.pair_names.push_back(name);
    for (std::size_t k = 0; k < texts.size(); ++k) {
      entry.name = pair ? std::string() : name;
      entry.chars = texts[k];
      table.entries.push_back(entry);
    }
  }
  if (table.name.empty()) diagnostics.Error(source.name, "a text table needs its table NAME line");
  if (diagnostics.errors().size() != errors_before) return std::nullopt;
  return table;
}
