#pragma once

#include <termios.h>

#include <optional>
#include <string_view>

// Line settings from a mode string such as "115200,n,8,1": baud rate, parity
// letter (n none, e even, o odd, m mark, s space), data bits 5 to 8 and stop
// bits 1, 1.5 or 2, separated by commas.
struct SerialMode {
  speed_t speed = B115200;
  char parity = 'n';
  int data_bits = 8;
  bool two_stop_bits = false;  // also used for 1.5, which termios cannot express
};

std::optional<SerialMode> ParseSerialMode(std::string_view text);

// Puts the four settings into a port state and leaves everything else alone.
void ApplySerialMode(const SerialMode& mode, termios& state);
