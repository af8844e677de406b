#include "bench/whole_file.h"

#include <cstdio>

std::size_t WriteWholeFile(const std::string& name, std::span<const std::uint8_t> bytes) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) return 0;
  const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  // A failed flush on close means the tail never reached the file.
  if (std::fclose(file) != 0) return 0;
  return written;
}
