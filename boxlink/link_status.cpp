/*
 * Picks the caption text for a link state in one of two languages; a state without its own case
 * falls through to the offline text.
 */
#include "boxlink/link_status.h"

namespace {
constexpr std::uint16_t kEnglish = 9;
}  // namespace

std::string_view LinkStatusText(LinkStatus status, std::uint16_t app_language) {
  const bool english = app_language == kEnglish;
  switch (status) {
    case LinkStatus::kBootMode: return english ? "Boot Mode" : "引导模式";
    case LinkStatus::kOnline: return english ? "Online" : "设备在线";
    case LinkStatus::kOffline: break;
  }
  return english ? "Offline" : "设备离线";
}
