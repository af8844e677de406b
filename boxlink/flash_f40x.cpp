/*
 * Writes an image to an F40x box through its boot loader, one 1 KiB page at a time. After the
 * greeting and the unlock, each page is loaded into the box and then programmed, with an erase
 * first when the page opens a new sector. SendCommand throws away replies still waiting, so each
 * step's status has to be taken before the next command goes out. Failures leave through a
 * negative code, and the sectors already erased or written stay as they are.
 */
#include "boxlink/flash_f40x.h"

#include <array>

#include "boxlink/box_sleeper.h"
#include "boxlink/firmware_models.h"
#include "boxlink/flash_steps.h"
#include "boxlink/mervox_box.h"
#include "runtime/host_ui.h"

namespace {

struct Sector {
  std::uint32_t address;
  std::uint32_t code;  // the sector number × 8
};
constexpr std::array<Sector, 12> kSectors = {{
    {0x08000000, 0x00},
    {0x08004000, 0x08},
    {0x08008000, 0x10},
    {0x0800C000, 0x18},
    {0x08010000, 0x20},
    {0x08020000, 0x28},
    {0x08040000, 0x30},
    {0x08060000, 0x38},
    {0x08080000, 0x40},
    {0x080A0000, 0x48},
    {0x080C0000, 0x50},
    {0x080E0000, 0x58},
}};

constexpr int kEraseWaitMs = 100;
// Sectors from code 0x20 on are 64 KiB and more and take longer to erase.
constexpr std::uint32_t kFirstLargeSector = 0x20;
constexpr int kLargeEraseExtraMs = 500;

}  // namespace

// Matches sector starts exactly: 0x0800C000 gives 0x18, while 0x0800C400, inside the same sector,
// gives nullopt. FlashF40x relies on this to erase each sector once.
std::optional<std::uint32_t> F40xSectorCode(std::uint32_t address) {
  for (const Sector& sector : kSectors) {
    if (sector.address == address) return sector.code;
  }
  return std::nullopt;
}

int FlashF40x(MervoxBox& box, std::uint32_t base, const std::uint8_t* image, std::uint32_t length) {
  std::uint8_t hello[kBoxPayloadSize - 3];
  if (!box.SendCommand(BOX_CMD_HELLO, 0, 0)) return FlowFails(box, "Send command <<BOX_CMD_HELLO>> fail!", -1);
  // WaitStatus copies everything after the reply's three leading bytes, which sets the size of
  // `hello`. Its first byte is the mode, 0 for the boot loader.
  if (box.WaitStatus(hello, MervoxBox::kFlowPolls) != 0) {
    return FlowFails(box, "Command <<BOX_CMD_HELLO>> response error!", -2);
  }
  if (hello[0] != 0) {
    // The application runs: send the box to its boot loader; it comes back
    // as Boot Mode and the user starts the update again.
    if (!box.SendCommand(BOX_CMD_TOBOOT, 0, 0)) return FlowFails(box, "Send command <<BOX_CMD_UNLOCK>> fail!", -3);
    box.Line("Box return to boot mode!");
    return 0;
  }
  if (!box.SendCommand(BOX_CMD_UNLOCK, 0, 0)) return FlowFails(box, "Send command <<BOX_CMD_UNLOCK>> fail!", -3);
  if (box.WaitStatus(nullptr, MervoxBox::kFlowPolls) != 0) {
    return FlowFails(box, "Command <<BOX_CMD_UNLOCK>> response error!", -4);
  }

  box.Line("Flashing F40x sectors ...");
  // Whole pages only: 4096 bytes make 4 pages, and a tail shorter than 1 KiB would not be sent.
  const std::uint32_t pages = length / kF40xPageSize;
  box.SetProgressRange(static_cast<int>(pages));
  for (std::uint32_t i = 0; i < pages; ++i) {
    // The loop looks for a stop request before a page begins, so that a page once started goes
    // through load and program together.
    if (box.StopRequested()) return FlowFails(box, kFlowStoppedLine, kFlowStopped);
    const MervoxBox::PageInProgress page(box);
    const std::uint32_t address = base + i * kF40xPageSize;
    // With no code the page lies in a sector erased by an earlier pass, so `base` must itself be a
    // sector start. From 0x08008000, page index 16 reaches 0x0800C000 and triggers the next erase.
    if (const std::optional<std::uint32_t> code = F40xSectorCode(address)) {
      if (!box.SendCommand(USB_IAP_Erase, *code, 0)) return FlowFails(box, "Send USB_IAP_Erase comand fail!", -5);
      ActiveBoxSleeper().Sleep(kEraseWaitMs);
      // Code 0x20 and above waits 100 + 500 = 600 ms before the status is polled; smaller sectors
      // wait 100 ms.
      if (*code >= kFirstLargeSector) ActiveBoxSleeper().Sleep(kLargeEraseExtraMs);
      if (box.WaitStatus(nullptr, MervoxBox::kFlowPolls) != 0) {
        box.Line("Response of USB_IAP_Erase comand error!------");
        Host().ShowMessage("Erase Flash sector error!-----");
        return -6;
      }
    }
    if (!box.SendCommand(USB_IAP_Loadcode, address, 0)) {
      return FlowFails(box, "Send USB_IAP_Loadcode comand fail!", -7);
    }
    if (box.WaitStatus(nullptr, MervoxBox::kFlowPolls) != 0) {
      return FlowFails(box, "Response of USB_IAP_Loadcode error!", -8);
    }
    if (!SendImageBytes(box, image + (address - base), kF40xPageSize)) {
      return FlowFails(box, "USB_IAP Loadcode fail!", -8);
    }
    // Loading takes two statuses, one for the command and this one for the data that followed it.
    if (box.WaitStatus(nullptr, MervoxBox::kFlowPolls) != 0) {
      return FlowFails(box, "Response of USB_IAP_Loadcode error!", -9);
    }
    if (!box.SendCommand(USB_IAP_Program, address, 0)) {
      return FlowFails(box, "Send USB_IAP_Program comand fail!", -12);
    }
    if (box.WaitStatus(nullptr, MervoxBox::kFlowPolls) != 0) {
      return FlowFails(box, "Response of USB_IAP_Program comand error!", -10);
    }
    ProgressLine(box, i + 1, pages);
    box.SetProgressPos(static_cast<int>(i + 2));
  }

  if (!box.SendCommand(BOX_CMD_QUIT, 0, 0)) return FlowFails(box, "Send command <<BOX_CMD_QUIT>> fail!", -1);
  if (box.WaitStatus(nullptr, MervoxBox::kFlowPolls) != 0) {
    if (box.Mode() == 0) Host().ShowMessage("No answer after IAP");
    return FlowFails(box, "Response of USB_IAP_Quit comand error!", -10);
  }
  // Ends the reader and closes the interface, so nothing more can be sent over this link.
  box.Disconnect();
  box.Line("Flash complete,Reconnecting...");
  box.SetProgressPos(0);
  return 0;
}
