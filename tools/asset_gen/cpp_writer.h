#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Pieces of the generated C++ sources.

// "  0x00, 0x1f, ...\n" lines, sixteen bytes each.
std::string CppByteLines(std::span<const std::uint8_t> bytes);

// A string literal holding exactly these bytes; everything outside plain
// printable ASCII is written as a three-digit octal escape.
std::string CppStringLiteral(std::string_view bytes);

// The first line of every generated file.
std::string GeneratedBanner(const std::string& source);

// Writes only when the content differs, so that unchanged assets do not
// rebuild their users. False when the file cannot be written.
bool WriteIfChanged(const std::string& path, const std::string& content);
