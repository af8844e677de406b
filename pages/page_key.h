#pragma once

#include <QRect>
#include <cstdint>

#include "pages/dialog_units.h"

// Which part of a knob a control is: turning is a click on an arc.
enum class KnobPart { kNone, kLeftArc, kFace, kRightArc };

// One key or knob part of an instrument page: where it sits, its picture,
// and the codes it posts (0: none).
struct PageKey {
  int control_id = 0;
  QRect rect;  // page pixels
  int image = 0;
  int frame_width = 0;
  int frame_height = 0;
  const char* caption = "";
  std::uint8_t click_code = 0;
  std::uint8_t hold_code = 0;
  int knob = 0;  // 1 or 2 for knob parts, 0 for keys
  KnobPart part = KnobPart::kNone;
  int function_key = 0;  // which of F1 to F6 presses it, 0 for none
};

// Function keys are 50 x 14 units; knob arcs 19 x 44 and knob faces 43 x 39.
inline QRect FunctionKeyRect(int x, int y) { return DialogRect(x, y, 50, 14); }
inline QRect KnobArcRect(int x, int y) { return DialogRect(x, y, 19, 44); }
inline QRect KnobFaceRect(int x, int y) { return DialogRect(x, y, 43, 39); }

// The pictures the pages share.
inline constexpr int kFunctionKeyImage = 158;
inline constexpr int kKnobFaceImage = 183;
inline constexpr int kLeftArcImage = 184;
inline constexpr int kRightArcImage = 185;
