#pragma once

#include <cstdint>

#include "runtime/shared_value.h"

// The inks, paper and text sizes every drawing operation reads at the
// moment it is called. Screens set them before each group of drawing calls;
// the library itself never changes them.
struct GuiDrawStateRecord {
  Relaxed<std::uint16_t> ForeColor{0x0000};
  Relaxed<std::uint16_t> BackColor{0xFFFF};
  Relaxed<std::uint8_t> FontId{0};
  Relaxed<std::uint8_t> HanziSize{0};
};

extern GuiDrawStateRecord GuiDrawState;
