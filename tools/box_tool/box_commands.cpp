#include "tools/box_tool/box_commands.h"

#include <cstdio>
#include <functional>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "boxlink/firmware_folders.h"
#include "boxlink/hid_device.h"
#include "boxlink/link_status.h"
#include "boxlink/mervox_box.h"
#include "boxlink/update_session.h"
#include "platform/hid_backend.h"
#include "tools/box_tool/terminal_host.h"

namespace {

constexpr std::uint16_t kEnglish = 9;
constexpr int kBootMode = 0;
constexpr int kApplication = 1;
// A box answers within milliseconds. list greets at once, without waiting
// for the reader to start (the system keeps the reply until it reads), and
// gives each reply this many polls of 5 ms, so that a box that never
// answers keeps nobody waiting for long.
constexpr int kListReplyPolls = 40;
constexpr MervoxBox::GreetingWait kListGreetingWait{0, kListReplyPolls};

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

// The box interfaces on the bus, whoever holds them.
std::vector<HidInterfaceInfo> BoxInterfaces() {
  std::vector<HidInterfaceInfo> boxes;
  for (int i = 0; i < CHIDDevice::kMaxInterfaces; ++i) {
    std::optional<HidInterfaceInfo> info = ActiveHidBackend().InterfaceAt(i);
    if (!info) break;
    if (CHIDDevice::IsBoxId(info->vendor_id, info->product_id)) boxes.push_back(std::move(*info));
  }
  return boxes;
}

// Box interfaces on the bus that somebody else holds open.
int BoxesHeldElsewhere() { return static_cast<int>(BoxInterfaces().size()) - CHIDDevice().CountDevices(); }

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

// What one box of the list said, greeted on a thread of its own.
struct ListedBox {
  std::string path;
  bool connected = false;
  std::string line;
};

void GreetForList(ListedBox& listed) {
  MervoxBox box;
  box.SelectBox(listed.path);
  const int mode = box.Connect(kListGreetingWait);
  listed.connected = box.Connected();
  if (mode >= 0) {
    box.Identify(kListReplyPolls);
    listed.line = ModeText(mode) + "  " + ModelText(box);
  } else {
    listed.line = "not answering  " + listed.path;
  }
  box.Disconnect();
}

}  // namespace

int ListBoxes(TerminalHost& host, std::ostream& out) {
  std::vector<ListedBox> listed;
  for (HidInterfaceInfo& info : BoxInterfaces()) listed.push_back({std::move(info.path), false, {}});
  {
    // All at once, so that a box that never answers costs its own short
    // wait and no one else's.
    std::vector<std::jthread> greeting;
    for (ListedBox& box : listed) {
      try {
        greeting.emplace_back(GreetForList, std::ref(box));
      } catch (const std::system_error&) {
        GreetForList(box);  // no thread to spare: in turn, then
      }
    }
  }
  int shown = 0;
  for (const ListedBox& box : listed) {
    // Gone since it was listed, held by another program, or no usable box.
    if (!box.connected) continue;
    out << shown++ << "  " << box.line << '\n';
  }
  const int held = BoxesHeldElsewhere();
  if (held > 0) host.Say(std::to_string(held) + " box(es) in use by another program, such as the Korvantis window.");
  if (shown == 0 && held == 0) host.Say("No box found.");
  return shown > 0 ? kExitDone : kExitNoBox;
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
  const UpdateResult result = UpdateSession(box, host).Run(UpdateSession::Reach::kBootLoader);
  box.Disconnect();
  if (result.end != UpdateResult::End::kInBootLoader) return kExitFailed;
  out << ModeText(kBootMode) << '\n';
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
  if (!box.Identified()) {
    host.Say("The box did not tell its model.");
    host.Say("Load source code failed!");
    box.Disconnect();
    return kExitFailed;
  }
  std::optional<std::span<const std::uint8_t>> given;
  if (bytes) given = *bytes;
  const UpdateResult result = UpdateSession(box, host, given).Run(UpdateSession::Reach::kNewFirmware);
  if (result.end == UpdateResult::End::kFlashed) out << ModeText(kApplication) << '\n' << ModelText(box) << '\n';
  box.Disconnect();
  return result.end == UpdateResult::End::kFlashed ? kExitDone : kExitFailed;
}
