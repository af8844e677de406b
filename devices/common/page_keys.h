#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "devices/common/page_layout.h"

namespace kit {

// A knob is three image buttons side by side: left arc, face, right arc.
struct KnobControls {
  int left_arc;
  int face;
  int right_arc;
};

// Codes of one knob part: click and hold (0: no hold code).
struct PartCodes {
  std::uint8_t click;
  std::uint8_t hold;
};

struct KnobCodes {
  PartCodes left_arc;
  PartCodes face;
  PartCodes right_arc;
};

// Positions in dialog units.
void AddKnob(std::vector<PageKey>& keys, int knob, KnobControls ids, KnobCodes codes, PagePoint left_arc,
             PagePoint face, PagePoint right_arc);

// The row of four orange function keys "Fun1" to "Fun4" (F1 to F4) of the
// large instruments, with or without their hold codes.
void AddFunctionKeyRow(std::vector<PageKey>& keys, const std::array<int, 4>& ids, int y, bool with_holds);

// The two knobs of the large instruments sit in the same place on both pages.
void AddTwoKnobs(std::vector<PageKey>& keys, KnobControls knob1, KnobControls knob2, bool with_holds);

// The black LCD window of the large instruments in its grey frame, on a
// raised bump.
PageBezel FramedLcdBezel();

// The small instruments with one knob right of a dark-framed LCD: the face
// posts the first function key's codes, the arcs the third's and fourth's
// clicks.
PageLayout SingleKnobLayout(int template_number, KnobControls ids);

}  // namespace kit
