#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Creates or truncates the file and writes the bytes to it. Returns the count
// written, 0 when the file cannot be created.
std::size_t WriteWholeFile(const std::string& name, std::span<const std::uint8_t> bytes);
