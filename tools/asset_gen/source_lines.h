#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A committed source file read as numbered lines, for the line-oriented
// asset formats. `name` is the path shown in messages and in the generated
// files (relative to the project, so that output is the same everywhere).
struct SourceFile {
  std::string name;
  std::vector<std::string> lines;  // without line ends
};

std::optional<SourceFile> ReadSourceFile(const std::string& path, const std::string& name);

// Whitespace-separated words of a line.
std::vector<std::string> SplitWords(std::string_view line);

bool IsBlankOrComment(std::string_view line);

// A C++ name: letters, digits and underscores, not starting with a digit.
bool IsIdentifier(std::string_view word);

// Parses a whole decimal or 0x-prefixed number; nullopt when it is not one.
std::optional<long> ParseNumber(std::string_view word);
