/*
 * Turns a mode string into SerialMode and puts that into a termios state. ParseSerialMode splits
 * at the commas, trims each field and checks them in order, giving up at the first bad one, so a
 * caller gets either four valid settings or nothing. ApplySerialMode relies on those checks and
 * only edits the structure it is given; setting the port from it is left to the caller.
 */
#include "bench/serial_mode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>
#include <vector>

namespace {

constexpr std::array<std::pair<unsigned, speed_t>, 25> kSpeeds{{
    // clang-format off
    {50, B50},         {75, B75},           {110, B110},         {134, B134},
    {150, B150},       {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},     {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},     {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200}, {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000}, {921600, B921600},   {1000000, B1000000}, {2000000, B2000000},
    {4000000, B4000000},
    // clang-format on
}};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Yields one field more than there are commas, empty ones included: "9600,,8" gives three fields
// and an empty text gives one, so the count check in ParseSerialMode also catches a trailing
// comma.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t comma = text.find(',');
    fields.push_back(Trim(text.substr(0, comma)));
    if (comma == std::string_view::npos) return fields;
    text.remove_prefix(comma + 1);
  }
}

std::optional<unsigned> ParseNumber(std::string_view s) {
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole field must be digits: "96x" stops early, while an empty field, a sign or a value too
  // large for unsigned sets ec.
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<SerialMode> ParseSerialMode(std::string_view text) {
  const std::vector<std::string_view> fields = SplitFields(text);
  if (fields.size() != 4) return std::nullopt;

  SerialMode mode;
  const std::optional<unsigned> baud = ParseNumber(fields[0]);
  if (!baud) return std::nullopt;
  const auto known =
      std::find_if(kSpeeds.begin(), kSpeeds.end(), [&](const auto& entry) { return entry.first == *baud; });
  // Only rates with a termios constant pass; there is no rounding, so 9601 is refused.
  if (known == kSpeeds.end()) return std::nullopt;
  mode.speed = known->second;

  if (fields[1].size() != 1) return std::nullopt;
  mode.parity = static_cast<char>(std::tolower(static_cast<unsigned char>(fields[1][0])));
  if (std::string_view("neoms").find(mode.parity) == std::string_view::npos) return std::nullopt;

  const std::optional<unsigned> bits = ParseNumber(fields[2]);
  if (!bits || *bits < 5 || *bits > 8) return std::nullopt;
  mode.data_bits = static_cast<int>(*bits);

  if (fields[3] == "1") {
    mode.two_stop_bits = false;
  } else if (fields[3] == "1.5" || fields[3] == "2") {
    mode.two_stop_bits = true;
  } else {
    return std::nullopt;
  }
  return mode;
}

void ApplySerialMode(const SerialMode& mode, termios& state) {
  cfsetispeed(&state, mode.speed);
  cfsetospeed(&state, mode.speed);

  // The old bits must go first, as the sizes are values of a two-bit field: on Linux, CS7 ORed
  // onto a leftover CS6 would read as CS8.
  state.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
  constexpr std::array<tcflag_t, 4> kSizes{CS5, CS6, CS7, CS8};
  // Needs data_bits from 5 to 8, as the parser ensures; anything else would index outside the
  // table.
  state.c_cflag |= kSizes[static_cast<std::size_t>(mode.data_bits - 5)];
  switch (mode.parity) {
    case 'e': state.c_cflag |= PARENB; break;
    case 'o': state.c_cflag |= PARENB | PARODD; break;
    // With CMSPAR the parity bit is constant, and PARODD picks mark over space.
    case 'm': state.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case 's': state.c_cflag |= PARENB | CMSPAR; break;
    default: break;
  }
  if (mode.two_stop_bits) state.c_cflag |= CSTOPB;
}
