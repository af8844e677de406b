// Whatever a box may answer: the link connects, identifies and runs an update
// flow against a simulated box that replies to every host report with the
// next group of reports from the input (none, one or several, of any length,
// in any order). Nothing may crash, hang or read out of bounds.
//
// Input: one control byte (bit 0: a 512-byte box, bit 1: the F40x flow), then
// groups: a count byte (0-3), and per report a length byte and its bytes.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "boxlink/box_sleeper.h"
#include "boxlink/firmware_models.h"
#include "boxlink/flash_f40x.h"
#include "boxlink/flash_paged.h"
#include "boxlink/mervox_box.h"
#include "boxlink/sim/settling_sleeper.h"
#include "boxlink/sim/sim_firmware.h"
#include "boxlink/sim/sim_hid_backend.h"
#include "runtime/host_ui.h"

namespace {

using Report = std::vector<std::uint8_t>;

std::deque<std::vector<Report>> Groups(const std::uint8_t* data, std::size_t size) {
  std::deque<std::vector<Report>> groups;
  std::size_t pos = 0;
  while (pos < size) {
    const int count = data[pos++] % 4;
    std::vector<Report> group;
    for (int i = 0; i < count && pos < size; ++i) {
      const std::size_t wanted = data[pos++];
      const std::size_t length = std::min(wanted, size - pos);
      group.emplace_back(data + pos, data + pos + length);
      pos += length;
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

// Message boxes would wait for a user; here nobody answers them.
class SilentHost final : public HostUi {
 public:
  void ShowMessage(std::string_view, MessageKind) override {}
  std::optional<std::string> AskSaveFileName(std::string_view) override { return std::nullopt; }
  void SetProgressRange(int) override {}
  void SetProgressPos(int) override {}
  void SetProgressText(std::string_view) override {}
  void SetControlsVisible(std::span<const int>, bool) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool box512 = data[0] & 1;
  const bool f40x = data[0] & 2;

  SilentHost host;
  SimHidBackend bus;
  // A 512-byte box is read without a reader thread, so an unanswered read
  // need not wait out its 3 s.
  if (box512) bus.SetReadWaitCap(0);
  SimBox sim{box512 ? SimBoxConfig::Box512(0) : SimBoxConfig::ForModel(f40x ? 0x401 : 0x105, 0)};
  sim.Script(Groups(data + 1, size - 1));
  bus.Plug(sim);
  InstallHost(&host);
  InstallHidBackend(&bus);
  {
    MervoxBox box;
    SettlingSleeper sleeper([&] { return !box.ReaderRunning() || bus.Quiet(); });
    InstallBoxSleeper(&sleeper);
    if (box.Connect() >= 0) {
      box.Identify();
      const std::vector<std::uint8_t> image = MakeFirmwareImage(4096);
      if (f40x) {
        FlashF40x(box, kF40xFlashBase, image.data(), 2048);
      } else {
        FlashPaged(box, kPagedFlashBase, image.data(), 4096);
      }
    }
    box.Disconnect();
    InstallBoxSleeper(nullptr);
  }
  InstallHidBackend(nullptr);
  InstallHost(nullptr);
  return 0;
}
