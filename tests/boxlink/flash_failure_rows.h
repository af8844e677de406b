/*
 * Lists the failures that the two flash flows must report, one table for each flow, for a test
 * that replays them one by one. A row is turned into a simulated box with its faults, the flow
 * runs against it, and the returned code, the last line and the message boxes are compared with
 * the row. Codes repeat within a table, so line and code together tell where a flow stopped. The
 * texts are compared character by character and must follow the flows' own wording.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "boxlink/box_protocol.h"
#include "boxlink/firmware_models.h"
#include "boxlink/sim/sim_box.h"

// Every way an update flow can fail, as a simulated box's faults with the
// line and code the flow ends with and the message boxes shown on the way.
// Two pages are flashed, so faults on the second page's steps are reached.
struct FailureRow {
  const char* name;
  FlashFlow flow;
  // 0 starts the box in its boot loader, where the flow goes on to erase and program; 1 starts it
  // in its application, where the flow only sends it to the boot loader.
  std::uint8_t box_mode;
  // Each fault names the command it strikes, which occurrence of that command counting from 1, and
  // what goes wrong. A row with two faults needs both to happen in the same run.
  std::vector<SimFault> faults;
  // Compared with the last line only, as other lines may come before it.
  const char* line;
  int code;
  // The complete list in order, so an empty list means that no message box may appear.
  std::vector<std::string> messages;
  std::optional<int> link_mode = std::nullopt;  // the mode the link remembers, when not the box's
};

// The connect sends the first greeting, so the flow's greeting is the second.
inline constexpr int kFlowHello = 2;

// Loading a page is answered twice in this flow: a bad status to the load command itself ends with
// -8, a bad one after the page's data with -9. An error reply to the quit depends on the
// remembered mode: in mode 0 a message box appears, with link_mode 1 the same fault shows none.
inline std::vector<FailureRow> F40xRows() {
  using A = SimFaultAction;
  constexpr FlashFlow F = FlashFlow::kF40x;
  const std::vector<std::string> none;
  // A refused write is shown as a status message by the device layer, besides the flow's own line.
  // Rows where the report goes out and only the answer is bad or missing do not have it.
  const std::vector<std::string> status5 = {"status:5"};
  // A fault's optional fourth member sets the code in the bad reply: with 0 the reply is still
  // marked as failed, and the flow must stop on the mark alone.
  return {
      // clang-format off
      {"hello not sent", F, 0, {{BOX_CMD_HELLO, kFlowHello, A::kRefuseWrite}}, "Send command <<BOX_CMD_HELLO>> fail!", -1, status5},
      {"hello status bad", F, 0, {{BOX_CMD_HELLO, kFlowHello, A::kErrorReply}}, "Command <<BOX_CMD_HELLO>> response error!", -2, none},
      {"hello status missing", F, 0, {{BOX_CMD_HELLO, kFlowHello, A::kNoReply}}, "Command <<BOX_CMD_HELLO>> response error!", -2, none},
      {"unlock not sent", F, 0, {{BOX_CMD_UNLOCK, 1, A::kRefuseWrite}}, "Send command <<BOX_CMD_UNLOCK>> fail!", -3, status5},
      {"to-boot not sent", F, 1, {{BOX_CMD_TOBOOT, 1, A::kRefuseWrite}}, "Send command <<BOX_CMD_UNLOCK>> fail!", -3, status5},
      {"unlock status bad", F, 0, {{BOX_CMD_UNLOCK, 1, A::kErrorReply}}, "Command <<BOX_CMD_UNLOCK>> response error!", -4, none},
      {"erase not sent", F, 0, {{USB_IAP_Erase, 1, A::kRefuseWrite}}, "Send USB_IAP_Erase comand fail!", -5, status5},
      {"erase status bad", F, 0, {{USB_IAP_Erase, 1, A::kErrorReply}}, "Response of USB_IAP_Erase comand error!------", -6,
       {"Erase Flash sector error!-----"}},
      {"load command not sent", F, 0, {{USB_IAP_Loadcode, 1, A::kRefuseWrite}}, "Send USB_IAP_Loadcode comand fail!", -7, status5},
      {"load command status bad", F, 0, {{USB_IAP_Loadcode, 1, A::kErrorReply}}, "Response of USB_IAP_Loadcode error!", -8, none},
      {"data report not sent", F, 0, {{kSimDataPhase, 1, A::kRefuseWrite}}, "USB_IAP Loadcode fail!", -8, status5},
      {"load status after the data bad", F, 0, {{kSimDataPhase, 2, A::kErrorReply}}, "Response of USB_IAP_Loadcode error!", -9, none},
      {"program not sent", F, 0, {{USB_IAP_Program, 1, A::kRefuseWrite}}, "Send USB_IAP_Program comand fail!", -12, status5},
      {"program status bad", F, 0, {{USB_IAP_Program, 2, A::kErrorReply}}, "Response of USB_IAP_Program comand error!", -10, none},
      {"quit not sent", F, 0, {{BOX_CMD_QUIT, 1, A::kRefuseWrite}}, "Send command <<BOX_CMD_QUIT>> fail!", -1, status5},
      {"quit status bad, connected in boot mode", F, 0, {{BOX_CMD_QUIT, 1, A::kErrorReply}},
       "Response of USB_IAP_Quit comand error!", -10, {"No answer after IAP"}},
      {"quit status bad, connected in another mode", F, 0, {{BOX_CMD_QUIT, 1, A::kErrorReply}},
       "Response of USB_IAP_Quit comand error!", -10, none, 1},
      // What the box may also do wrong.
      {"program status flagged without a code", F, 0, {{USB_IAP_Program, 1, A::kErrorReply, 0}},
       "Response of USB_IAP_Program comand error!", -10, none},
      {"a cut-off report ahead of the load reply cannot hide a failed load", F, 0,
       {{USB_IAP_Loadcode, 1, A::kShortReportFirst}, {kSimDataPhase, 1, A::kErrorReply}},
       "Response of USB_IAP_Loadcode error!", -9, none},
      {"box pulled out during the second load", F, 0, {{USB_IAP_Loadcode, 2, A::kUnplug}},
       "Response of USB_IAP_Loadcode error!", -8, none},
      // clang-format on
  };
}

// This flow also reads the value in a reply, so a wrong value stops it just as a bad status does:
// -7 after an erase, -11 after the data. A missing reply has a code of its own at these steps, -6
// against -7 and -10 against -11, and at the program step -10 against -13.
inline std::vector<FailureRow> PagedRows() {
  using A = SimFaultAction;
  constexpr FlashFlow P = FlashFlow::kPaged;
  const std::vector<std::string> none;
  const std::vector<std::string> status5 = {"status:5"};
  // A missing data reply, a missing program reply and a bad quit status share -10. Only the line
  // separates them.
  return {
      // clang-format off
      {"hello not sent", P, 0, {{BOX_CMD_HELLO, kFlowHello, A::kRefuseWrite}}, "Send command <<BOX_CMD_HELLO>> fail!", -1, status5},
      {"hello status bad", P, 0, {{BOX_CMD_HELLO, kFlowHello, A::kErrorReply}}, "Command <<BOX_CMD_HELLO>> response error!", -2, none},
      {"hello status missing", P, 0, {{BOX_CMD_HELLO, kFlowHello, A::kNoReply}}, "Command <<BOX_CMD_HELLO>> response error!", -2, none},
      {"unlock not sent", P, 0, {{BOX_CMD_UNLOCK, 1, A::kRefuseWrite}}, "Send command <<BOX_CMD_UNLOCK>> fail!", -3, status5},
      {"go-to-boot-loader not sent", P, 1, {{BOX_CMD_GOIAP, 1, A::kRefuseWrite}}, "Send command <<BOX_CMD_GOIAP>> fail!", -3, status5},
      {"unlock status bad", P, 0, {{BOX_CMD_UNLOCK, 1, A::kErrorReply}}, "Command <<BOX_CMD_UNLOCK>> response error!", -4, none},
      {"erase not sent", P, 0, {{USB_IAP_Erase, 1, A::kRefuseWrite}}, "Send USB_IAP_Erase comand fail!", -5, status5},
      {"erase reply missing", P, 0, {{USB_IAP_Erase, 1, A::kNoReply}}, "Response of USB_IAP_Erase comand error!", -6, none},
      {"erase reply status not 0", P, 0, {{USB_IAP_Erase, 1, A::kErrorReply}}, "Response of USB_IAP_Erase comand error!", -7, none},
      {"erase reply value not blank", P, 0, {{USB_IAP_Erase, 2, A::kWrongValue}}, "Response of USB_IAP_Erase comand error!", -7, none},
      {"load command not sent", P, 0, {{USB_IAP_Loadcode, 1, A::kRefuseWrite}}, "Send USB_IAP_Loadcode comand fail!", -7, status5},
      {"load command status bad", P, 0, {{USB_IAP_Loadcode, 1, A::kErrorReply}}, "Response of USB_IAP_Load code comand error!", -8, none},
      {"data report not sent", P, 0, {{kSimDataPhase, 1, A::kRefuseWrite}}, "USB_IAP load code fail!", -9, status5},
      {"data reply missing", P, 0, {{kSimDataPhase, 1, A::kNoReply}}, "Response of USB_IAP_Erase comand error!", -10, none},
      {"data reply status not 0", P, 0, {{kSimDataPhase, 1, A::kErrorReply}}, "Response of BOX_CMD_DATA comand error!", -11, none},
      {"data reply count not a page", P, 0, {{kSimDataPhase, 2, A::kWrongValue}}, "Response of BOX_CMD_DATA comand error!", -11, none},
      {"program not sent", P, 0, {{USB_IAP_Program, 1, A::kRefuseWrite}}, "Send USB_IAP_Program comand fail!", -12, status5},
      {"program reply missing", P, 0, {{USB_IAP_Program, 1, A::kNoReply}}, "Response of BOX_CMD_WRITE comand error!", -10, none},
      {"program reply status not 0", P, 0, {{USB_IAP_Program, 2, A::kErrorReply}}, "Response of BOX_CMD_WRITE comand error!", -13, none},
      {"quit not sent", P, 0, {{BOX_CMD_QUIT, 1, A::kRefuseWrite}}, "Send command <<BOX_CMD_QUIT>> fail!", -1, status5},
      {"quit status bad", P, 0, {{BOX_CMD_QUIT, 1, A::kErrorReply}}, "Response of USB_IAP_Program comand error!", -10, none},
      // What the box may also do wrong.
      {"box pulled out at the second page's program", P, 0, {{USB_IAP_Program, 2, A::kUnplug}},
       "Response of BOX_CMD_WRITE comand error!", -10, none},
      // clang-format on
  };
}
