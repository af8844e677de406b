// The bench tools' costs: the dump converter's text throughput, the table
// CRC against the bitwise one, the serial ring's throughput from a
// pseudo-terminal, and how much processor an idle port's reader uses.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bench/com_port.h"
#include "bench/crc8.h"
#include "bench/syscfg_dump.h"

namespace {

// The dump of a whole image, as the console prints it: ten pages of 64 lines
// of 64 words.
std::string WholeImageDump() {
  std::string text;
  char field[64];
  for (std::uint32_t page = 8; page < 18; ++page) {
    std::snprintf(field, sizeof field, "{ flash page ...............%08X }\r\n", page);
    text += field;
    for (std::uint32_t offset = 0; offset < 0x4000; offset += 256) {
      std::snprintf(field, sizeof field, "<%08X: ", offset);
      text += field;
      for (std::uint32_t k = 0; k < 64; ++k) {
        std::snprintf(field, sizeof field, "%08X ", page * 0x10000 + offset + k);
        text += field;
      }
      text += "\r\n";
    }
  }
  return text;
}

void BM_ConvertWholeImageDump(benchmark::State& state) {
  const std::string text = WholeImageDump();
  for (auto _ : state) {
    SyscfgDumpConverter converter([](std::uint32_t, std::uint32_t) {});
    converter.Feed(text);
    converter.Finish();
    benchmark::DoNotOptimize(converter.image().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ConvertWholeImageDump)->Unit(benchmark::kMillisecond);

std::vector<std::uint8_t> CrcInput() {
  std::vector<std::uint8_t> bytes(4096);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
  return bytes;
}

void BM_Crc8Table(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = CrcInput();
  for (auto _ : state) benchmark::DoNotOptimize(Crc8(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Crc8Table);

void BM_Crc8Bitwise(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = CrcInput();
  for (auto _ : state) benchmark::DoNotOptimize(Crc8Bitwise(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Crc8Bitwise);

struct Pty {
  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    grantpt(master);
    unlockpt(master);
    char name[128];
    if (ptsname_r(master, name, sizeof name) == 0) slave = name;
  }
  ~Pty() { close(master); }
  int master = -1;
  std::string slave;
};

// Bytes written at one end of a pseudo-terminal and taken out of the ring
// at the other, 64 KiB per iteration.
void BM_PortThroughput(benchmark::State& state) {
  Pty pty;
  CComPort port;
  if (!port.OpenDevice(pty.slave)) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  const std::vector<std::uint8_t> chunk(65536, 0x5A);
  std::vector<std::uint8_t> buffer(4096);
  for (auto _ : state) {
    std::thread writer([&] {
      for (std::size_t sent = 0; sent < chunk.size();) {
        const ssize_t n = write(pty.master, chunk.data() + sent, chunk.size() - sent);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
      }
    });
    for (std::size_t got = 0; got < chunk.size();) got += port.ReadWait(buffer, 1);
    writer.join();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * chunk.size()));
}
BENCHMARK(BM_PortThroughput)->UseRealTime()->Unit(benchmark::kMillisecond);

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Processor time the program spends while an open port receives nothing,
// as a share of the time that passes ("cpu_share" 1.0 = one core busy).
void BM_IdlePortReader(benchmark::State& state) {
  Pty pty;
  CComPort port;
  if (!port.OpenDevice(pty.slave)) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const double cpu_before = ProcessCpuSeconds();
    const auto wall_before = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    cpu += ProcessCpuSeconds() - cpu_before;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_before).count();
  }
  state.counters["cpu_share"] = cpu / wall;
}
BENCHMARK(BM_IdlePortReader)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
