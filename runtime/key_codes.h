#pragma once

#include <cstdint>

// One-byte codes the page controls post for the instrument screens; 0 means
// that no key is waiting.
enum KeyCode : std::uint8_t {
  KEY_NONE = 0,
  KEY_FUN1 = 1,
  KEY_FUN1_LONG = 2,
  KEY_FUN2 = 4,
  KEY_FUN2_LONG = 5,
  KEY_FUN3 = 7,
  KEY_FUN3_LONG = 8,
  KEY_FUN4 = 10,
  KEY_FUN4_LONG = 11,
  KEY_FUN5 = 13,
  KEY_FUN5_LONG = 14,
  KEY_FUN6 = 16,
  KEY_FUN6_LONG = 17,
  KEY_KNOB1_PRESS = 19,
  KEY_KNOB1_LONG = 20,
  KEY_KNOB1_RIGHT = 22,
  KEY_KNOB1_LEFT = 23,
  KEY_KNOB2_RIGHT = 24,
  KEY_KNOB2_LEFT = 25,
  KEY_KNOB2_PRESS = 26,
  KEY_KNOB2_LONG = 27,
};
