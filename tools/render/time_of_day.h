/*
 * Turns a fixed-width time of day into a count of seconds, for the command line and for scenarios
 * alike: 12:34:56 gives 45296.
 */
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// "HH:MM:SS" as seconds of the day; nullopt for anything else.
inline std::optional<int> TimeOfDaySeconds(std::string_view text) {
  auto part = [&](std::size_t at, int highest) -> std::optional<int> {
    int v = 0;
    const char* begin = text.data() + at;
    const auto [end, ec] = std::from_chars(begin, begin + 2, v);
    if (ec != std::errc() || end != begin + 2 || v < 0 || v > highest) return std::nullopt;
    return v;
  };
  // Must come before the calls to part, which reads two characters at a fixed offset without
  // looking at the length.
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const auto hour = part(0, 23);
  const auto minute = part(3, 59);
  const auto second = part(6, 59);
  if (!hour || !minute || !second) return std::nullopt;
  return *hour * 3600 + *minute * 60 + *second;
}
