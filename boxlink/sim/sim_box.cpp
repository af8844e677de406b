/*
 * Plays the box's side of the report protocol in memory: a host report goes in, and a description
 * of the outcome comes out (replies, a refused or held write, a restart, an unplug) for the caller
 * to act on. A report is taken as a command or, while a load is open, as data. Flashing goes
 * through erase, load start, data reports and program, with loading_ and then loaded_ carrying the
 * bytes between steps. A fault is looked up before its step runs, but apart from a refused write
 * it only alters the finished response, so flash and mode have already changed.
 */
#include "boxlink/sim/sim_box.h"

#include <cstdio>

#include "boxlink/box_identity.h"
#include "boxlink/box_protocol.h"

namespace {

using Report = std::vector<std::uint8_t>;

constexpr std::size_t kBytesPerDataReport = 32;
constexpr std::uint32_t kLargestLoad = 4096;
constexpr std::size_t kShortReport = 37;
constexpr std::uint8_t kBadCommand = 0x01;

struct SectorSpan {
  std::uint32_t address;
  std::uint32_t length;
};
// Sector n (erase code n × 8): four of 16 KiB, one of 64 KiB, then 128 KiB.
std::optional<SectorSpan> F40xSector(std::uint32_t code) {
  // Example: code 40 gives n = 5, so 128 KiB at kBase + 0x20000; the last valid code, 88, gives n
  // = 11 at kBase + 0xE0000.
  if (code % 8 != 0 || code / 8 >= 12) return std::nullopt;
  const std::uint32_t n = code / 8;
  if (n < 4) return SectorSpan{SimFlash::kBase + n * 0x4000, 0x4000};
  if (n == 4) return SectorSpan{SimFlash::kBase + 0x10000, 0x10000};
  return SectorSpan{SimFlash::kBase + 0x20000 * (n - 4), 0x20000};
}

// Each field gets its own alphabet, so bytes taken from the wrong field or offset show up in a
// comparison. Only the third needs no modulo: its 16 bytes run from 'a' to 'p'.
void FillIdentity(SimBoxConfig& config) {
  for (std::size_t i = 0; i < config.ident_a.size(); ++i) config.ident_a[i] = static_cast<std::uint8_t>('A' + i % 26);
  for (std::size_t i = 0; i < config.ident_b.size(); ++i) config.ident_b[i] = static_cast<std::uint8_t>('0' + i % 10);
  for (std::size_t i = 0; i < config.ident_c.size(); ++i) config.ident_c[i] = static_cast<std::uint8_t>('a' + i);
}

}  // namespace

SimBoxConfig SimBoxConfig::ForModel(std::uint32_t model, std::uint8_t mode) {
  SimBoxConfig config;
  config.mode = mode;
  // Models in this range travel as a zero byte and the binary number, 0x413 as 00 04 13; others as
  // three hex digits in ASCII, 0x105 as "105". The mask keeps the text at three digits.
  if (model >= 0x401 && model <= 0x450) {
    config.model_bytes = {0, static_cast<std::uint8_t>(model >> 8), static_cast<std::uint8_t>(model & 0xFF)};
  } else {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03X", model & 0xFFF);
    config.model_bytes = {static_cast<std::uint8_t>(digits[0]), static_cast<std::uint8_t>(digits[1]),
                          static_cast<std::uint8_t>(digits[2])};
  }
  if (const FirmwareModel* entry = FindFirmwareModel(model)) config.flow = entry->flow;
  FillIdentity(config);
  return config;
}

SimBoxConfig SimBoxConfig::Box512(std::uint8_t mode) {
  SimBoxConfig config;
  config.report512 = true;
  config.mode = mode;
  config.lengths = HidReportLengths{512, 512, 0};
  FillIdentity(config);
  return config;
}

SimBox::SimBox(SimBoxConfig config) : config_(config), mode_(config.mode) {}

void SimBox::Script(std::deque<std::vector<std::vector<std::uint8_t>>> replies) { script_ = std::move(replies); }

const SimFault* SimBox::FaultFor(int step) {
  // Counts the step even when no fault matches, so call this exactly once per occurrence. When
  // several faults match, the one added first wins.
  const int seen = ++occurrences_[step];
  for (const SimFault& fault : faults_) {
    if (fault.step == step && (fault.nth == 0 || fault.nth == seen)) return &fault;
  }
  return nullptr;
}

SimResponse SimBox::Handle(std::span<const std::uint8_t> report) {
  // A script bypasses everything below: commands are not recorded, faults are not counted, and
  // mode and flash stay as they are.
  if (script_) {
    SimResponse response;
    if (!script_->empty()) {
      response.reports = std::move(script_->front());
      script_->pop_front();
    }
    return response;
  }
  if (config_.report512) {
    const bool ask =
        report.size() >= 4 && report[0] == 0x07 && report[1] == 'A' && report[2] == 'S' && report[3] == 'K';
    return ask ? HandleAsk() : SimResponse{};
  }
  // The two arguments end at byte 11, so a shorter report cannot be decoded and gets no answer.
  if (report.size() < 12) return {};
  // An open load comes before opcode decoding: until its bytes are complete, whatever arrives is
  // taken as data, even if it looks like a command.
  if (loading_) return HandleData(report);

  const std::uint8_t opcode = report[1];
  const SimFault* fault = FaultFor(opcode);
  // A refused command still counts as an occurrence for faults, but it is neither carried out nor
  // listed in commands_.
  if (fault && fault->action == SimFaultAction::kRefuseWrite) return {.refused = true};
  const std::uint32_t first = GetLe32(&report[4]);
  const std::uint32_t second = GetLe32(&report[8]);
  commands_.push_back({opcode, first, second});
  SimResponse response = HandleCommand(opcode, first, second);
  if (fault) {
    // Decides where ApplyFault writes: raw replies hold a status at byte 1 and a value from byte
    // 4, status replies an error flag at byte 2 and a code at byte 3.
    const bool raw = opcode == BOX_CMD_IDENT || opcode == BOX_CMD_IDENT2 ||
                     (!F40x() && (opcode == USB_IAP_Erase || opcode == USB_IAP_Program));
    ApplyFault(*fault, response, raw);
  }
  return response;
}

SimResponse SimBox::HandleCommand(std::uint8_t opcode, std::uint32_t first, std::uint32_t second) {
  const bool boot = mode_ == 0;
  switch (opcode) {
    case BOX_CMD_HELLO: return {.reports = {Status(opcode, true, 0, mode_)}};
    case BOX_CMD_IDENT: return Identity(false);
    case BOX_CMD_IDENT2: return Identity(true);
    case BOX_CMD_UNLOCK: return {.reports = {Status(opcode, true)}};
    // Each flash flow has its own way into the boot loader; the other flow's opcode, or either one
    // when already there, is met with silence.
    case BOX_CMD_GOIAP: return !boot && !F40x() ? Restart(0) : SimResponse{};
    case BOX_CMD_TOBOOT: return !boot && F40x() ? Restart(0) : SimResponse{};
    case BOX_CMD_QUIT: {
      if (!boot) return {.reports = {Status(opcode, false)}};
      // Leaving the boot loader is the one restart that also sends a reply.
      SimResponse response = Restart(1);
      response.reports.push_back(Status(opcode, true));
      return response;
    }
    case USB_IAP_Erase: return boot ? Erase(first, second) : SimResponse{.reports = {Status(opcode, false)}};
    case USB_IAP_Loadcode:
      return boot ? StartLoad(first, F40x() ? kF40xPageSize : second) : SimResponse{.reports = {Status(opcode, false)}};
    case USB_IAP_Program: return boot ? Program(first) : SimResponse{.reports = {Status(opcode, false)}};
    default: return {.reports = {Status(opcode, false)}};
  }
}

SimResponse SimBox::HandleData(std::span<const std::uint8_t> report) {
  Load& load = *loading_;
  // The data phase counts once per load, not per report. Its fault is kept in the load because it
  // must last until the final data report.
  if (!load.counted) {
    load.counted = true;
    if (const SimFault* fault = FaultFor(kSimDataPhase)) load.fault = *fault;
  }
  if (load.fault && load.fault->action == SimFaultAction::kRefuseWrite) return {.refused = true};
  ++data_reports_;
  load.bytes.insert(load.bytes.end(), report.begin() + 1, report.begin() + 1 + kBytesPerDataReport);
  // StartLoad accepts only multiples of 32, so the size meets the expected count exactly: a load
  // of 2048 bytes is answered at its 64th report and not before.
  if (load.bytes.size() < load.expected) return {};

  SimResponse response;
  response.reports.push_back(F40x() ? Status(USB_IAP_Loadcode, true) : Raw(0, load.expected));
  // Copied first, because load refers into loading_, which is moved from and then reset.
  const std::optional<SimFault> fault = load.fault;
  loaded_ = std::move(load);
  loading_.reset();
  if (fault) ApplyFault(*fault, response, !F40x());
  return response;
}

SimResponse SimBox::HandleAsk() {
  const SimFault* fault = FaultFor(kSimAsk);
  if (fault && fault->action == SimFaultAction::kRefuseWrite) return {.refused = true};
  Report reply(kBox512ReportSize, 0);
  reply[0] = 0x07;
  reply[1] = 'A';
  reply[2] = 'S';
  reply[3] = 'K';
  PutLe32(&reply[kBoxInfoOffset], mode_);
  SimResponse response{.reports = {reply}};
  if (fault) ApplyFault(*fault, response, true);
  return response;
}

SimResponse SimBox::Erase(std::uint32_t first, std::uint32_t second) {
  // Here first is a sector code and second is ignored; in the other flow they are an address and a
  // length, and a zero length fails.
  if (F40x()) {
    const std::optional<SectorSpan> sector = F40xSector(first);
    const bool ok = sector && flash_.Erase(sector->address, sector->length);
    return {.reports = {Status(USB_IAP_Erase, ok)}};
  }
  const bool ok = second != 0 && flash_.Erase(first, second);
  return {.reports = {Raw(ok ? 0 : kBadCommand, ok ? 0xFFFFFFFF : 0)}};
}

SimResponse SimBox::StartLoad(std::uint32_t address, std::uint32_t length) {
  // Dropped before the length check, so after a rejected start there is nothing left to program.
  loaded_.reset();
  if (length == 0 || length % kBytesPerDataReport != 0 || length > kLargestLoad) {
    return {.reports = {Status(USB_IAP_Loadcode, false)}};
  }
  loading_ = Load{address, length, {}, false, std::nullopt};
  return {.reports = {Status(USB_IAP_Loadcode, true)}};
}

SimResponse SimBox::Program(std::uint32_t address) {
  // Flash is touched only if a completed load was announced for this same address. The load is
  // then used up, whatever the result, so programming again needs a new load.
  const bool ok = loaded_ && loaded_->address == address && flash_.Program(address, loaded_->bytes);
  loaded_.reset();
  if (F40x()) return {.reports = {Status(USB_IAP_Program, ok)}};
  return {.reports = {Raw(ok ? 0 : kBadCommand, 0)}};
}

SimResponse SimBox::Identity(bool second) const {
  Report reply(kBoxReportSize, 0);
  reply[0] = kBoxReportId;
  if (!second) {
    for (int i = 0; i < 3; ++i) reply[1 + i] = config_.model_bytes[i];
    // The 59 bytes fill report bytes 4 to 62, behind the three model bytes.
    ScrambleIdentity(config_.ident_a, {&reply[4], config_.ident_a.size()});
  } else {
    ScrambleIdentity(config_.ident_b, {&reply[4], config_.ident_b.size()});
    // Follows directly on the 12 bytes of ident_b, which take report bytes 4 to 15.
    ScrambleIdentity(config_.ident_c, {&reply[16], config_.ident_c.size()});
  }
  return {.reports = {reply}};
}

// Reply bytes r[k] sit at report byte k + 1, after the report id.
Report SimBox::Status(std::uint8_t opcode, bool ok, std::uint8_t code, std::uint8_t data0) const {
  Report reply(kBoxReportSize, 0);
  reply[0] = kBoxReportId;
  reply[1] = opcode;
  reply[2] = ok ? 0 : 1;
  // The code is sent only with the error flag; a good reply has 0 in both bytes.
  reply[3] = ok ? 0 : code;
  reply[4] = data0;
  return reply;
}

Report SimBox::Raw(std::uint8_t status, std::uint32_t value) const {
  Report reply(kBoxReportSize, 0);
  reply[0] = kBoxReportId;
  reply[1] = status;
  PutLe32(&reply[4], value);
  return reply;
}

SimResponse SimBox::Restart(std::uint8_t new_mode) {
  mode_ = new_mode;
  // A restart loses any load, open or complete, while flash contents, fault counts and the command
  // record carry on.
  loading_.reset();
  loaded_.reset();
  return {.after = SimResponse::After::kRestart};
}

void SimBox::ApplyFault(const SimFault& fault, SimResponse& response, bool raw) {
  std::vector<Report>& reports = response.reports;
  switch (fault.action) {
    // Handled by the callers, which return before any reply is built.
    case SimFaultAction::kRefuseWrite: break;
    case SimFaultAction::kNoReply: reports.clear(); break;
    case SimFaultAction::kErrorReply:
      for (Report& r : reports) {
        if (raw) {
          r[1] = fault.code;
        } else {
          r[2] = 1;
          r[3] = fault.code;
        }
      }
      break;
    case SimFaultAction::kWrongValue:
      for (Report& r : reports) {
        if (raw) {
          // A load reply of 2048 becomes 2049, and the erase reply 0xFFFFFFFF wraps to 0.
          PutLe32(&r[4], GetLe32(&r[4]) + 1);
        } else {
          // A status reply has no value to falsify, so a good one gets the error flag while its
          // code stays 0.
          r[2] = 1;
        }
      }
      break;
    case SimFaultAction::kUnsolicitedFirst: {
      Report unsolicited(kBoxReportSize, 0);
      unsolicited[0] = kBoxReportId;
      unsolicited[1] = kBoxUnsolicited;
      reports.insert(reports.begin(), unsolicited);
      break;
    }
    case SimFaultAction::kShortReportFirst:
      // Without a reply there is nothing to cut short; the unsolicited report above is sent even
      // then.
      if (!reports.empty())
        reports.insert(reports.begin(), Report(reports[0].begin(), reports[0].begin() + kShortReport));
      break;
    case SimFaultAction::kDuplicateReply:
      if (!reports.empty()) reports.push_back(reports.back());
      break;
    case SimFaultAction::kUnplug:
      reports.clear();
      // Replaces a restart the command may have asked for.
      response.after = SimResponse::After::kUnplug;
      break;
    // The replies stay in the response; only the host's write is held.
    case SimFaultAction::kHoldWrite: response.hold = true; break;
  }
}
