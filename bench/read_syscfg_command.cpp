/*
 * Turns the console text in zzz_08.txt into the binary image zzz_08.bin, feeding it to the
 * converter in chunks of up to 4 KiB that may cut lines anywhere.
 */
#include <cstdio>
#include <string>

#include "bench/bench_commands.h"
#include "bench/syscfg_dump.h"
#include "bench/whole_file.h"
#include "runtime/host_ui.h"

namespace {

std::string DumpFileName(const char* extension) {
  char name[32];
  std::snprintf(name, sizeof name, "zzz_%02x.%s", kSyscfgFirstPage, extension);
  return name;
}

}  // namespace

void RunReadSyscfg() {
  const std::string text_name = DumpFileName("txt");
  std::FILE* text = std::fopen(text_name.c_str(), "rb");
  if (text == nullptr) {
    Host().ShowMessage("Can't open " + text_name + "!", HostUi::MessageKind::kError);
    return;
  }

  SyscfgDumpConverter converter([](std::uint32_t page, std::uint32_t offset) {
    char message[32];
    std::snprintf(message, sizeof message, "pos1:%08x pos2:%08x", page, offset);
    Host().ShowMessage(message);
  });
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, text)) > 0) converter.Feed({chunk, got});
  // Must come before the image is written: a last line without a line feed is still held back
  // until now.
  converter.Finish();
  std::fclose(text);

  WriteWholeFile(DumpFileName("bin"), converter.image());
}
