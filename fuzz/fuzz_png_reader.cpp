// Reference pictures as a scenario may name them: any file, a PNG or not,
// whole or damaged. Reading one gives a picture or a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/render/png_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RgbImage image;
  std::string error;
  if (!DecodePng(std::vector<std::uint8_t>(data, data + size), image, error) && error.empty()) __builtin_trap();
  return 0;
}
