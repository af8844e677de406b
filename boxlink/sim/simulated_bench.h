#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "boxlink/firmware_folders.h"
#include "boxlink/firmware_resources.h"
#include "boxlink/sim/sim_box.h"
#include "boxlink/sim/sim_hid_backend.h"

// Which box to simulate: a model of the firmware table, in its boot loader
// (mode 0) or its application (mode 1); a silent box is plugged in but
// never answers.
struct SimulatedBoxChoice {
  std::uint32_t model = 0x105;
  std::uint8_t mode = 1;
  bool silent = false;
};

// "MODEL,MODE" as a user types it: MODEL a model code of the firmware table
// in hexadecimal ("0x105" or "105"), MODE "boot", "app" or "silent"; either
// may be left out ("0x401", ",boot", ""). nullopt for anything else.
std::optional<SimulatedBoxChoice> ParseSimulatedBox(std::string_view text);

// "model 0x105, application" / "model 0x401, boot loader" /
// "model 0x105, not answering"
std::string DescribeSimulatedBox(const SimulatedBoxChoice& choice);

// The simulated box in place of the real bus, so that a technician can
// rehearse an update without hardware: one box plugged into an in-process
// bus that becomes the HID backend, and firmware images from disk, then
// from the program, then a made-up test image for a model that has none.
// Installed for its lifetime; at most one at a time.
class SimulatedBench {
 public:
  explicit SimulatedBench(SimulatedBoxChoice choice);
  ~SimulatedBench();
  SimulatedBench(const SimulatedBench&) = delete;
  SimulatedBench& operator=(const SimulatedBench&) = delete;

  // The bench installed now, if any.
  static const SimulatedBench* Running();

  const SimulatedBoxChoice& choice() const { return choice_; }
  SimHidBackend& bus() { return bus_; }
  SimBox& box() { return box_; }

  // Bytes of the made-up image: enough pages for a progress bar to follow.
  static constexpr std::size_t kTestImageSize = 16384;

 private:
  // The program's images, else the made-up one.
  class WithTestImage final : public FirmwareResources {
   public:
    std::optional<std::vector<std::uint8_t>> Find(int number) override;

   private:
    EmbeddedFirmwareResources embedded_;
  };

  SimulatedBoxChoice choice_;
  SimHidBackend bus_;
  SimBox box_;
  WithTestImage with_test_image_;
  FirmwareFolders firmware_;
};
