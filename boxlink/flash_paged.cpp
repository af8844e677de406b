/*
 * Writes an image to a box in 2 KiB pages, each erased, loaded and programmed before the next one
 * starts. Two kinds of answer are read: WaitStatus for plain command statuses, and GetReply for
 * raw replies whose first byte is the status and which may carry a value. Each answer has to be
 * taken before the next command, since SendCommand discards what is still waiting. A box that is
 * not in its boot loader gets no image data.
 */
#include "boxlink/flash_paged.h"

#include "boxlink/box_sleeper.h"
#include "boxlink/firmware_models.h"
#include "boxlink/flash_steps.h"
#include "boxlink/mervox_box.h"

namespace {

// The erase reply's value when the page reads back blank.
constexpr std::uint32_t kErasedValue = 0xFFFFFFFF;
constexpr int kProgramWaitMs = 100;

// r[0] is the status (0 good); r[3]..r[6] a value.
bool RawReplyIs(const std::uint8_t* reply, std::uint32_t value) { return reply[0] == 0 && GetLe32(&reply[3]) == value; }

}  // namespace

int FlashPaged(MervoxBox& box, std::uint32_t base, const std::uint8_t* image, std::uint32_t length) {
  const std::uint32_t page = kPagedFlashPageSize;
  std::uint8_t hello[kBoxPayloadSize - 3];
  if (!box.SendCommand(BOX_CMD_HELLO, 0, 0)) return FlowFails(box, "Send command <<BOX_CMD_HELLO>> fail!", -1);
  if (box.WaitStatus(hello, MervoxBox::kFlowPolls) != 0) {
    return FlowFails(box, "Command <<BOX_CMD_HELLO>> response error!", -2);
  }
  // Sent in both modes, before the mode is looked at. In the boot loader a bad answer ends the
  // update; with the application running it is only reported and the switch to the boot loader
  // goes ahead.
  if (!box.SendCommand(BOX_CMD_UNLOCK, 0, 0)) return FlowFails(box, "Send command <<BOX_CMD_UNLOCK>> fail!", -3);
  if (hello[0] != 0) {
    // The application runs: send the box to its boot loader; it comes back
    // as Boot Mode and the user starts the update again.
    if (box.WaitStatus(nullptr, MervoxBox::kFlowPolls) != 0) box.Line("Command <<BOX_CMD_UNLOCK>> response error!");
    if (!box.SendCommand(BOX_CMD_GOIAP, 0, 0)) return FlowFails(box, "Send command <<BOX_CMD_GOIAP>> fail!", -3);
    box.Line("Box return to boot mode!");
    return 0;
  }
  if (box.WaitStatus(nullptr, MervoxBox::kFlowPolls) != 0) {
    return FlowFails(box, "Command <<BOX_CMD_UNLOCK>> response error!", -4);
  }

  // Only whole pages are sent: 10240 bytes make 5, and any remainder is dropped, so the image must
  // already be rounded up.
  const std::uint32_t pages = length / page;
  box.Line("Flashing sectors ...");
  box.SetProgressRange(static_cast<int>(pages));
  std::uint8_t reply[kBoxPayloadSize];
  for (std::uint32_t k = 1; k <= pages; ++k) {
    // Checked before the page starts, so this loop does not stop between a page's erase and its
    // programming.
    if (box.StopRequested()) return FlowFails(box, kFlowStoppedLine, kFlowStopped);
    const MervoxBox::PageInProgress in_progress(box);
    // `k` counts from 1 for the progress display, hence the k - 1: page 3 from 0x08004000 goes to
    // 0x08004000 + 2 × 2048 = 0x08005000.
    const std::uint32_t address = base + (k - 1) * page;
    if (!box.SendCommand(USB_IAP_Erase, address, page)) return FlowFails(box, "Send USB_IAP_Erase comand fail!", -5);
    // WaitStatus would not do here: it takes the status from the second and third bytes and does
    // not return the value.
    if (!box.GetReply(reply, MervoxBox::kRawPolls))
      return FlowFails(box, "Response of USB_IAP_Erase comand error!", -6);
    // A good status is not enough; the value must also be all ones before anything is loaded into
    // the page.
    if (!RawReplyIs(reply, kErasedValue)) return FlowFails(box, "Response of USB_IAP_Erase comand error!", -7);

    if (!box.SendCommand(USB_IAP_Loadcode, address, page)) {
      return FlowFails(box, "Send USB_IAP_Loadcode comand fail!", -7);
    }
    if (box.WaitStatus(nullptr, MervoxBox::kFlowPolls) != 0) {
      return FlowFails(box, "Response of USB_IAP_Load code comand error!", -8);
    }
    if (!SendImageBytes(box, image + (address - base), page)) return FlowFails(box, "USB_IAP load code fail!", -9);
    // The box answers the data with the number of bytes it took.
    if (!box.GetReply(reply, MervoxBox::kRawPolls))
      return FlowFails(box, "Response of USB_IAP_Erase comand error!", -10);
    // For a full page the value is 2048, which arrives as the bytes 00 08 00 00, lowest first. Any
    // other count ends the update before the page is programmed.
    if (!RawReplyIs(reply, page)) return FlowFails(box, "Response of BOX_CMD_DATA comand error!", -11);

    if (!box.SendCommand(USB_IAP_Program, address, page)) {
      return FlowFails(box, "Send USB_IAP_Program comand fail!", -12);
    }
    if (!box.GetReply(reply, MervoxBox::kRawPolls))
      return FlowFails(box, "Response of BOX_CMD_WRITE comand error!", -10);
    // The program reply is judged by its status alone; its value is not looked at.
    if (reply[0] != 0) return FlowFails(box, "Response of BOX_CMD_WRITE comand error!", -13);

    // Each page adds this pause after its good reply, so 50 pages spend 5 s here.
    ActiveBoxSleeper().Sleep(kProgramWaitMs);
    ProgressLine(box, k, pages);
    box.SetProgressPos(static_cast<int>(k));
  }
  box.SetProgressPos(0);
  box.SetProgressText("Flash sectors success!");

  if (!box.SendCommand(BOX_CMD_QUIT, 0, 0)) return FlowFails(box, "Send command <<BOX_CMD_QUIT>> fail!", -1);
  if (box.WaitStatus(nullptr, MervoxBox::kFlowPolls) != 0) {
    return FlowFails(box, "Response of USB_IAP_Program comand error!", -10);
  }
  // The box restarts; the device-change handling reconnects it.
  box.Line("Flash complete,Reconnecting...");
  return 0;
}
