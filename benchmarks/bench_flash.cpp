// Flashing a 128 KiB image into the simulated box with real sleeps, against
// the floor the flow's own pauses set. Reported: the time over that floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "boxlink/box_sleeper.h"
#include "boxlink/firmware_models.h"
#include "boxlink/flash_f40x.h"
#include "boxlink/flash_paged.h"
#include "boxlink/mervox_box.h"
#include "boxlink/sim/sim_firmware.h"
#include "boxlink/sim/sim_hid_backend.h"

namespace {

constexpr std::uint32_t kImageSize = 128 * 1024;

// Sleeps for real and adds up what the flow asked for.
class FloorSleeper final : public BoxSleeper {
 public:
  void Sleep(int ms) override {
    floor_ms += ms;
    real_.Sleep(ms);
  }
  // Time spent here is not added to the floor, as it depends on when the condition comes true; it
  // counts towards the time over the floor.
  void WaitUntil(int ms, const std::function<bool()>& ready) override { real_.WaitUntil(ms, ready); }
  double floor_ms = 0;

 private:
  RealBoxSleeper real_;
};

// Each iteration gets a new bus, simulated box and connection, while the sleeper lives across all
// of them, so its sum is divided by the iteration count at the end.
void FlashIntoSimulatedBox(benchmark::State& state, std::uint32_t model) {
  const std::vector<std::uint8_t> image = MakeFirmwareImage(kImageSize);
  FloorSleeper sleeper;
  double flow_ms = 0;
  for (auto _ : state) {
    SimHidBackend bus;
    InstallHidBackend(&bus);
    SimBox sim{SimBoxConfig::ForModel(model, 0)};
    bus.Plug(sim);
    std::optional<MervoxBox> box(std::in_place);
    if (box->Connect() != 0) state.SkipWithError("the simulated box did not connect");
    // Installed only after connecting, so the floor covers the flash flow alone, the same stretch
    // that the clock below measures.
    InstallBoxSleeper(&sleeper);

    const auto start = std::chrono::steady_clock::now();
    const int result = model == 0x401 ? FlashF40x(*box, kF40xFlashBase, image.data(), kImageSize)
                                      : FlashPaged(*box, kPagedFlashBase, image.data(), kImageSize);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Manual timing keeps the setup and teardown of the simulated box out of the reported time.
    state.SetIterationTime(took.count());
    flow_ms += took.count() * 1000;

    InstallBoxSleeper(nullptr);
    if (result != 0) state.SkipWithError("the flash failed");
    // The box is destroyed while the backend is still installed; the optional is there to allow
    // this order inside the loop.
    box.reset();
    InstallHidBackend(nullptr);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = sleeper.floor_ms / runs;
  state.counters["flow_ms"] = flow_ms / runs;
  // A floor of 2000 ms and a flow of 2100 ms give 5 percent.
  state.counters["over_floor_pct"] = (flow_ms / sleeper.floor_ms - 1) * 100;
}

void BM_FlashPaged128K(benchmark::State& state) { FlashIntoSimulatedBox(state, 0x105); }
void BM_FlashF40x128K(benchmark::State& state) { FlashIntoSimulatedBox(state, 0x401); }

BENCHMARK(BM_FlashPaged128K)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlashF40x128K)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
