#pragma once

#include "devices/calidor/main_screen_parts.h"
#include "devices/common/drawn_polyline.h"
#include "devices/common/item_cursor.h"

namespace calidor {

// The screens' state that outlives one visit, owned by the task thread.
extern MainScreenState StandardState;
extern MainScreenState SimpleState;
extern MainScreenState CurveState;
extern kit::ItemCursor MenuCursor;

inline constexpr int kCurvePoints = 43;

// What the curve screen has drawn into its plot, so that exactly that is
// erased again.
struct CurvePlot {
  kit::DrawnPolyline<kCurvePoints> temp;
  kit::DrawnPolyline<kCurvePoints> ext;
  int shown_temp = -1;  // the "Temp:" text's value, -1 while none is shown
};
extern CurvePlot CurvePlotState;

// Back to program start, with the curves and the factory screen.
void ResetScreenState();

}  // namespace calidor
