// Arbitrary bytes as the text of a console dump: the converter must keep
// every write inside the 160 KiB image whatever the lines, fields and lengths.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bench/syscfg_dump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SyscfgDumpConverter converter([](std::uint32_t, std::uint32_t) {});
  // Two feeds, so that a line split between them is exercised too.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  converter.Feed(text.substr(0, size / 2));
  converter.Feed(text.substr(size / 2));
  converter.Finish();
  if (converter.image().size() != kSyscfgImageSize) std::abort();
  return 0;
}
