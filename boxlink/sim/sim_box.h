#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "boxlink/firmware_models.h"
#include "boxlink/sim/sim_flash.h"
#include "platform/hid_backend.h"

// What a simulated box does wrong, and when (see SimFault).
enum class SimFaultAction {
  kRefuseWrite,       // the host's write of the report fails
  kNoReply,           // the box takes the report and says nothing
  kErrorReply,        // status replies get the error flag and `code`; raw replies status `code`
  kWrongValue,        // a raw reply is good but carries the wrong value
  kUnsolicitedFirst,  // an unsolicited report 0x04 0xA0 comes before the reply
  kShortReportFirst,  // the reply's first 37 bytes come as a report of their own first
  kDuplicateReply,    // the reply comes twice
  kUnplug,            // the box leaves the system instead of replying
  kHoldWrite,         // the host's write blocks until the test releases it
};

// A step is a command opcode, the data reports of a load, or the 512-byte
// box's information request.
constexpr int kSimDataPhase = 0x100;
constexpr int kSimAsk = 0x101;

struct SimFault {
  int step = 0;
  int nth = 1;  // which occurrence of the step, counted from 1; 0 for all
  SimFaultAction action = SimFaultAction::kNoReply;
  std::uint8_t code = 0x05;
};

struct SimBoxConfig {
  bool report512 = false;  // the 512-byte tagged variant
  std::uint8_t mode = 1;   // what the greeting reports: 0 boot loader, 1 application
  std::array<std::uint8_t, 3> model_bytes{'1', '0', '5'};
  FlashFlow flow = FlashFlow::kPaged;  // how its boot loader flashes
  std::uint16_t vendor_id = 0x03F7;
  std::uint16_t product_id = 0x1111;
  // nullopt: the report descriptor cannot be read.
  std::optional<HidReportLengths> lengths = HidReportLengths{64, 64, 0};
  std::array<std::uint8_t, 59> ident_a{};
  std::array<std::uint8_t, 12> ident_b{};
  std::array<std::uint8_t, 16> ident_c{};

  // A 64-byte box answering as the given model in the given mode, flashing
  // as the firmware table has it (paged for a model the table lacks).
  static SimBoxConfig ForModel(std::uint32_t model, std::uint8_t mode);
  static SimBoxConfig Box512(std::uint8_t mode);
};

struct SimCommand {
  std::uint8_t opcode;
  std::uint32_t first;
  std::uint32_t second;
  bool operator==(const SimCommand&) const = default;
};

// What the box does with one report from the host.
struct SimResponse {
  enum class After { kStay, kRestart, kUnplug };
  bool refused = false;
  bool hold = false;
  std::vector<std::vector<std::uint8_t>> reports{};
  After after = After::kStay;
};

// The firmware of a simulated box, boot loader and application: answers the
// host's reports as the box protocol says and keeps its flash. Not thread
// safe: SimHidBackend calls it under its lock.
class SimBox {
 public:
  explicit SimBox(SimBoxConfig config);

  void AddFault(SimFault fault) { faults_.push_back(fault); }
  // From now on every host report, whatever it said, is answered with the
  // next group of these reports (nothing once they run out).
  void Script(std::deque<std::vector<std::vector<std::uint8_t>>> replies);

  SimResponse Handle(std::span<const std::uint8_t> report);

  const SimBoxConfig& config() const { return config_; }
  std::uint8_t mode() const { return mode_; }
  void set_mode(std::uint8_t mode) { mode_ = mode; }
  const SimFlash& flash() const { return flash_; }
  const std::vector<SimCommand>& commands() const { return commands_; }
  int data_reports() const { return data_reports_; }

 private:
  using Report = std::vector<std::uint8_t>;
  struct Load {
    std::uint32_t address = 0;
    std::uint32_t expected = 0;
    std::vector<std::uint8_t> bytes;
    bool counted = false;  // its data phase has been counted for faults
    std::optional<SimFault> fault;
  };

  const SimFault* FaultFor(int step);
  SimResponse HandleCommand(std::uint8_t opcode, std::uint32_t first, std::uint32_t second);
  SimResponse HandleData(std::span<const std::uint8_t> report);
  SimResponse HandleAsk();
  SimResponse Erase(std::uint32_t first, std::uint32_t second);
  SimResponse StartLoad(std::uint32_t address, std::uint32_t length);
  SimResponse Program(std::uint32_t address);
  SimResponse Identity(bool second) const;
  Report Status(std::uint8_t opcode, bool ok, std::uint8_t code = 0x01, std::uint8_t data0 = 0) const;
  Report Raw(std::uint8_t status, std::uint32_t value) const;
  SimResponse Restart(std::uint8_t new_mode);
  bool F40x() const { return config_.flow == FlashFlow::kF40x; }
  static void ApplyFault(const SimFault& fault, SimResponse& response, bool raw);

  SimBoxConfig config_;
  std::uint8_t mode_;
  SimFlash flash_;
  std::optional<Load> loading_;
  std::optional<Load> loaded_;
  std::vector<SimFault> faults_;
  std::map<int, int> occurrences_;
  std::optional<std::deque<std::vector<Report>>> script_;
  std::vector<SimCommand> commands_;
  int data_reports_ = 0;
};
