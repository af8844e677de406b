#pragma once

#include <cstdint>
#include <string_view>

// The link state the caption bar shows.
enum class LinkStatus { kOffline, kBootMode, kOnline };

// Host texts: app_language 9 is English, anything else Chinese (UTF-8).
std::string_view LinkStatusText(LinkStatus status, std::uint16_t app_language);
