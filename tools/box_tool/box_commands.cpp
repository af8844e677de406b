#include "tools/box_tool/box_commands.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "boxlink/firmware_folders.h"
#include "boxlink/firmware_image.h"
#include "boxlink/firmware_models.h"
#include "boxlink/hid_device.h"
#include "boxlink/link_status.h"
#include "boxlink/mervox_box.h"
#include "boxlink/update_flow.h"
#include "platform/hid_backend.h"
#include "tools/box_tool/terminal_host.h"

namespace {

constexpr std::uint16_t kEnglish = 9;
constexpr int kBootMode = 0;
constexpr int kApplication = 1;
// A box restarting into its boot loader or its new firmware is back on the
// bus within a few seconds.
constexpr auto kReturnWait = std::chrono::seconds(15);
constexpr auto kReturnPoll = std::chrono::milliseconds(100);

std::string ModeText(int mode) {
  if (mode == kBootMode) return std::string(LinkStatusText(LinkStatus::kBootMode, kEnglish));
  if (mode == kApplication) return std::string(LinkStatusText(LinkStatus::kOnline, kEnglish));
  return "mode " + std::to_string(mode);
}

std::string ModelText(const MervoxBox& box) {
  if (!box.Identified()) return "model unknown";
  char text[32];
  std::snprintf(text, sizeof text, "model 0x%03X", static_cast<unsigned>(box.Model()));
  return text;
}

// Box interfaces on the bus that somebody else holds open.
int BoxesHeldElsewhere() {
  int listed = 0;
  for (int i = 0; i < CHIDDevice::kMaxInterfaces; ++i) {
    const std::optional<HidInterfaceInfo> info = ActiveHidBackend().InterfaceAt(i);
    if (!info) break;
    if (CHIDDevice::IsBoxId(info->vendor_id, info->product_id)) ++listed;
  }
  return listed - CHIDDevice().CountDevices();
}

int NoBox(TerminalHost& host) {
  if (BoxesHeldElsewhere() > 0) {
    host.Say("The box is in use by another program, such as the Korvantis window; close it and try again.");
  } else {
    host.Say("No box found.");
  }
  return kExitNoBox;
}

// Connects to the box and reads its model. nullopt once the box has
// answered its greeting; else the exit code, the reason said.
std::optional<int> Greet(MervoxBox& box, TerminalHost& host) {
  const int mode = box.Connect();
  box.SetMode(mode);
  if (!box.Connected()) return NoBox(host);
  if (mode < 0) {
    // -2: the transport has said why.
    if (mode == -3) host.Say("The box did not answer its greeting.");
    box.Disconnect();
    return kExitFailed;
  }
  box.Identify();
  return std::nullopt;
}

// After a restart: waits for the box to come back in `mode`, connected and
// identified.
bool WaitForReturn(MervoxBox& box, int mode) {
  box.Disconnect();
  const auto give_up = std::chrono::steady_clock::now() + kReturnWait;
  while (!box.StopRequested() && std::chrono::steady_clock::now() < give_up) {
    // A simulated box comes back once its removal has been seen.
    while (ActiveHidBackend().NextHotPlugEvent()) {
    }
    const int found = box.Connect();
    box.SetMode(found);
    if (box.Connected() && found == mode) return box.Identify();
    if (box.Connected()) box.Disconnect();
    std::this_thread::sleep_for(kReturnPoll);
  }
  return false;
}

bool IsBoxInTable(const MervoxBox& box) { return box.Identified() && FindFirmwareModel(box.Model()) != nullptr; }

// The flow run on the application sends it to its boot loader; this waits
// for it to come back there. The exit code when either fails.
std::optional<int> SendToBootLoader(MervoxBox& box, TerminalHost& host) {
  if (RunUpdateFlow(box) != 0) {
    box.Disconnect();
    return kExitFailed;
  }
  if (!WaitForReturn(box, kBootMode)) {
    host.Say("The box did not come back in its boot loader.");
    return kExitFailed;
  }
  return std::nullopt;
}

}  // namespace

int ListBoxes(TerminalHost& host, std::ostream& out) {
  const int count = CHIDDevice().CountDevices();
  for (int index = 0; index < count; ++index) {
    MervoxBox box;
    box.SelectBox(index);
    const int mode = box.Connect();
    if (!box.Connected()) continue;  // gone since it was counted
    if (mode >= 0) box.Identify();
    out << index << "  " << (mode >= 0 ? ModeText(mode) : "not answering") << "  " << ModelText(box) << '\n';
    box.Disconnect();
  }
  const int held = BoxesHeldElsewhere();
  if (held > 0) host.Say(std::to_string(held) + " box(es) in use by another program, such as the Korvantis window.");
  if (count == 0 && held == 0) host.Say("No box found.");
  return count > 0 ? kExitDone : kExitNoBox;
}

int ShowStatus(MervoxBox& box, TerminalHost& host, std::ostream& out) {
  if (const std::optional<int> failed = Greet(box, host)) return *failed;
  out << ModeText(box.Mode()) << '\n' << ModelText(box) << '\n';
  box.Disconnect();
  return kExitDone;
}

int SendToBootLoader(MervoxBox& box, TerminalHost& host, std::ostream& out) {
  if (const std::optional<int> failed = Greet(box, host)) return *failed;
  if (box.Mode() == kBootMode) {
    out << ModeText(kBootMode) << '\n';
    host.Say("The box runs its boot loader already.");
    box.Disconnect();
    return kExitDone;
  }
  if (!box.Identified()) {
    // Which command sends it there depends on the model.
    host.Say("The box did not tell its model.");
    box.Disconnect();
    return kExitFailed;
  }
  // The flow only greets the running application and sends it on its way;
  // it never reaches the image.
  box.SetCallback(&host);
  if (const std::optional<int> failed = SendToBootLoader(box, host)) return *failed;
  out << ModeText(kBootMode) << '\n';
  box.Disconnect();
  return kExitDone;
}

int FlashBox(MervoxBox& box, TerminalHost& host, std::ostream& out, const std::optional<std::string>& image_file) {
  std::optional<std::vector<std::uint8_t>> bytes;
  if (image_file) {
    bytes = ReadFirmwareFile(*image_file);
    if (!bytes) {
      host.Say("Cannot read " + *image_file + ", or it is empty.");
      host.Say("Load source code failed!");
      return kExitFailed;
    }
  }
  if (const std::optional<int> failed = Greet(box, host)) return *failed;
  const bool loaded = IsBoxInTable(box) && (bytes ? LoadFirmwareImage(box, *bytes) : LoadFirmwareImage(box));
  if (!loaded) {
    if (!box.Identified()) host.Say("The box did not tell its model.");
    host.Say("Load source code failed!");
    box.Disconnect();
    return kExitFailed;
  }
  box.SetCallback(&host);
  box.SetProgressBar(&host);

  if (box.Mode() != kBootMode) {
    if (const std::optional<int> failed = SendToBootLoader(box, host)) return *failed;
  }
  if (RunUpdateFlow(box) != 0) {
    box.Disconnect();
    return kExitFailed;
  }
  if (!WaitForReturn(box, kApplication)) {
    host.Say("The new firmware was written, but the box did not come back online.");
    return kExitFailed;
  }
  out << ModeText(kApplication) << '\n' << ModelText(box) << '\n';
  box.Disconnect();
  return kExitDone;
}
