/*
 * Turns a typed choice into a running rehearsal: the text is checked against the firmware table,
 * and the bench built from the choice plugs one box into its own bus and installs bus and firmware
 * source for the whole program. The installed pointers refer to the bench's members, so the
 * destructor withdraws them before those go.
 */
#include "boxlink/sim/simulated_bench.h"

#include <atomic>
#include <charconv>
#include <cstdio>

#include "boxlink/box_protocol.h"
#include "boxlink/firmware_models.h"
#include "boxlink/sim/sim_firmware.h"

namespace {
std::atomic<const SimulatedBench*> running{nullptr};
}  // namespace

std::optional<SimulatedBoxChoice> ParseSimulatedBox(std::string_view text) {
  SimulatedBoxChoice choice;
  const std::size_t comma = text.find(',');
  std::string_view model = text.substr(0, comma);
  const std::string_view mode = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  if (model.starts_with("0x") || model.starts_with("0X")) model.remove_prefix(2);
  if (!model.empty()) {
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(model.data(), model.data() + model.size(), code, 16);
    // from_chars takes no 0x prefix, hence its removal above; the check of the end rejects text
    // such as 105g.
    if (error != std::errc{} || end != model.data() + model.size() || FindFirmwareModel(code) == nullptr) {
      return std::nullopt;
    }
    choice.model = code;
  }
  // With a comma a mode must follow: "0x401" returns here, "0x401," falls through to nullopt.
  if (comma == std::string_view::npos) return choice;
  if (mode == "boot") {
    choice.mode = 0;
  } else if (mode == "app") {
    choice.mode = 1;
  } else if (mode == "silent") {
    choice.silent = true;
  } else {
    return std::nullopt;
  }
  return choice;
}

std::string DescribeSimulatedBox(const SimulatedBoxChoice& choice) {
  char text[64];
  const char* state = choice.silent ? "not answering" : choice.mode == 0 ? "boot loader" : "application";
  std::snprintf(text, sizeof text, "model 0x%03X, %s", static_cast<unsigned>(choice.model), state);
  return text;
}

std::optional<std::vector<std::uint8_t>> SimulatedBench::WithTestImage::Find(int number) {
  if (auto image = embedded_.Find(number)) return image;
  // The number is the seed, so a resource yields the same bytes each time.
  return MakeFirmwareImage(kTestImageSize, static_cast<std::uint32_t>(number));
}

SimulatedBench::SimulatedBench(SimulatedBoxChoice choice)
    : choice_(choice),
      box_(SimBoxConfig::ForModel(choice.model, choice.mode)),
      firmware_(DefaultFirmwareFolders, with_test_image_) {
  if (choice.silent) box_.AddFault({.step = BOX_CMD_HELLO, .nth = 0, .action = SimFaultAction::kNoReply});
  bus_.Plug(box_);
  // The box starts out plugged in, not arriving.
  while (bus_.NextHotPlugEvent()) {
  }
  InstallHidBackend(&bus_);
  InstallFirmwareResources(&firmware_);
  // Stored last, with release order, so a thread that gets the pointer from Running sees a
  // finished bench.
  running.store(this, std::memory_order_release);
}

SimulatedBench::~SimulatedBench() {
  running.store(nullptr, std::memory_order_release);
  InstallFirmwareResources(nullptr);
  InstallHidBackend(nullptr);
}

const SimulatedBench* SimulatedBench::Running() { return running.load(std::memory_order_acquire); }
