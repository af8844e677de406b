#pragma once

#include <QPoint>
#include <array>
#include <cstdint>
#include <vector>

#include "pages/page_key.h"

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
void AddKnob(std::vector<PageKey>& keys, int knob, KnobControls ids, KnobCodes codes, QPoint left_arc, QPoint face,
             QPoint right_arc);

// The row of four orange function keys "Fun1" to "Fun4" (F1 to F4) of the
// large instruments, with or without their hold codes.
void AddFunctionKeyRow(std::vector<PageKey>& keys, const std::array<int, 4>& ids, int y, bool with_holds);

// The two knobs of the large instruments sit in the same place on both pages.
void AddTwoKnobs(std::vector<PageKey>& keys, KnobControls knob1, KnobControls knob2, bool with_holds);
