/*
 * Captures two console dumps from a serial port into one text file chosen by the user. RunSyscfg1
 * asks for the name, opens the port and then the file, and calls CaptureBlock once per block,
 * which writes a marker line, sends the dump command and copies the answer until the line falls
 * quiet. A stop request ends the current block and skips the next, but the file and port are still
 * closed and the closing message still appears.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <thread>

#include "bench/bench_commands.h"
#include "runtime/host_ui.h"

namespace {

constexpr std::string_view kMarkers[] = {
    "//------block01-------------------------------\n",
    "//------block02-------------------------------\n",
};
constexpr std::string_view kDumpCommands[] = {"d ee 1\r\n", "d ee 2\r\n"};
// A block ends when nothing arrived during one such pause.
constexpr auto kQuietPause = std::chrono::milliseconds(100);
// At 115200,n,8,1 a byte takes ten bits, so one 100 ms pause brings in about 1152 bytes and a
// round can take more than that.
constexpr std::size_t kRoundBytes = 4096;
constexpr unsigned kRoundWaitMs = 50;

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A console that never pauses would keep a block going for ever: a stop
// request ends it once the bytes in hand are written.
void CaptureBlock(CComPort& port, std::FILE* file, std::size_t block, BenchProgress& progress) {
  std::fwrite(kMarkers[block].data(), 1, kMarkers[block].size(), file);
  port.WritePort(Bytes(kDumpCommands[block]));
  std::array<std::uint8_t, kRoundBytes> buffer;
  // Gives the console time to start answering; without this pause the first check could find
  // nothing and end the block empty.
  std::this_thread::sleep_for(kQuietPause);
  while (const std::size_t waiting = port.RxAvailable()) {
    const std::size_t got = port.ReadWait(std::span(buffer).first(std::min(waiting, kRoundBytes)), kRoundWaitMs);
    for (std::size_t i = 0; i < got; ++i) {
      // Each line feed becomes one space, so the byte count stays the same and the file's only
      // line feeds are those of the markers.
      if (buffer[i] == '\n') buffer[i] = ' ';
    }
    std::fwrite(buffer.data(), 1, got, file);
    progress.AddBytes(got);
    if (progress.StopRequested()) break;
    std::this_thread::sleep_for(kQuietPause);
  }
}

}  // namespace

void RunSyscfg1(BenchProgress& progress, const std::string& com4_device) {
  constexpr std::array<HostUi::FileFilter, 2> kFilters{{
      {"TXT(*.txt)", "*.txt"},
      {"All files (*.*)", "*.*"},
  }};
  const std::optional<std::string> name = Host().AskSaveFile({
      .title = "Open spy txt file",
      .suggested_name = "spy.txt",
      .filters = kFilters,
      .confirm_overwrite = true,
  });
  if (!name) return;

  auto port = std::make_unique<CComPort>();
  if (!port->OpenDevice(com4_device)) {
    Host().ShowMessage("Can't open comm4!", HostUi::MessageKind::kError);
    return;
  }
  // Neither failure stops the capture: the port may already be set right.
  port->SetMode("115200,n,8,1");
  port->PurgePort();

  // Opened after the port, because "wb" empties an existing file and a port that fails to open
  // should not cost the user an old capture.
  std::FILE* file = std::fopen(name->c_str(), "wb");
  if (file == nullptr) {
    port->ClosePort();
    Host().ShowMessage("Can't create " + *name + "!", HostUi::MessageKind::kError);
    return;
  }
  for (std::size_t block = 0; block < std::size(kMarkers) && !progress.StopRequested(); ++block) {
    CaptureBlock(*port, file, block, progress);
  }
  std::fflush(file);
  std::fclose(file);
  port->ClosePort();
  Host().ShowMessage("Read over!");
}
